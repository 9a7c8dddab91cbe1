/*
 * Supplies a cap with one blind bore, drawn as nested disks and cylinders from its closed end
 * upwards.
 */
#include "parts/fasteners/Collars.h"

#include "framework/Hole.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C059a_2, CRodPart, kVersionableSchema)

namespace
{

// The outer and bore sizes are radii; the floor is the thickness of the closed end.
constexpr double kOuter = 0.125;
constexpr double kBore = 0.078125;
constexpr double kFloor = 0.0625;

} // namespace

C059a_2::C059a_2(CModel* model) : CRodPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(1);
    PlaceHoles();
}

int C059a_2::GetCatalogueIndex()
{
    return 294;
}

double C059a_2::GetWeight()
{
    return 0.5;
}

double C059a_2::GetBoundingRadius()
{
    return 0.5;
}

// The bore runs from -t/2 + kFloor to t/2, so its middle is at kFloor / 2 = 0.03125. A new floor
// thickness needs a new z here.
void C059a_2::PlaceHoles()
{
    // The blind bore above the closed end.
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0.03125), CTriplet(0, 0, 0), 0, GetThickness() - kFloor,
                                0, 0);
}

int C059a_2::DrawGeometry(CRenderState& state)
{
    const double t = GetThickness();
    const double bore = t - kFloor;
    glPushMatrix();
    glTranslated(0, 0, -t / 2);
    DrawDisk(state, 0, kOuter, 1, 0, 20, 0, 0);
    DrawCylinder(state, 0, kOuter, kOuter, t, 2, 0, 20, 0);
    glTranslated(0, 0, kFloor);
    DrawDisk(state, 0, kBore, 1, 1, 20, 0, 0);
    DrawCylinder(state, 0, kBore, kBore, bore, 2, 1, 20, 0);
    // The ring between bore and outer wall closes the open end.
    glTranslated(0, 0, bore);
    DrawDisk(state, kBore, kOuter, 1, 1, 20, 0, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
