/*
 * Defines a contrate wheel drawn from a ready-made mesh instead of the base class's boss drawing.
 * Its holes are placed by hand in the part's own frame, and the mesh is turned to fit that frame.
 */
#include "parts/gears/MeshGears.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C028p3p, CContrateGear, kVersionableSchema)

C028p3p::C028p3p(CModel* model) : CContrateGear(model)
{
    Init(model, 9);
}

int C028p3p::GetCatalogueIndex()
{
    return 223;
}

double C028p3p::GetFaceWidth()
{
    return 0.1875;
}

double C028p3p::GetWheelRadius()
{
    return 0.75;
}

double C028p3p::GetToothHeight()
{
    return 0.09375;
}

// Its name says 50; the wheel has 52.
int C028p3p::GetGearTeeth()
{
    return 52;
}

double C028p3p::GetThickness()
{
    return 0.078125;
}

double C028p3p::GetWeight()
{
    return 7.0;
}

void C028p3p::PlaceHoles()
{
    if (m_holes.size() < 9)
        return;
    // Hole 0 is the centre one, so the ring below starts at index 1.
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, -0.044921875), CTriplet(0, 0, 0), 2, 0.2890625, 0, 0);
    // Eight holes on the 1/2 inch circle, from +y towards +x.
    for (int i = 0; i < 8; ++i)
    {
        const double a = i * 45 * 3.14159265358979323846 / 180;
        // For i = 1 this is (0.3536, 0.3536), and for i = 2 it is (0.5, 0).
        m_holes[size_t(i) + 1]->InitVirtual(this, CTriplet(0.5 * std::sin(a), 0.5 * std::cos(a), 0),
                                            CTriplet(0, 0, 0), 0, GetThickness(), 0, 0);
    }
    TriAxleContrateMesh().PrepareEdgeFlags();
}

int C028p3p::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    glPushMatrix();
    glTranslated(0, 0, -0.0390625);
    glRotated(180, 0, 0, 1);
    // OpenGL applies the last call first: a mesh point (x, y, z) ends at (-x, z, y - 0.0390625),
    // the shift being half the thickness.
    glRotated(90, 1, 0, 0);
    TriAxleContrateMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
