/*
 * Builds a thick 38-tooth gear with a thin web between rim and boss. The base class draws the
 * toothed disc, then DrawGeometry adds the two web faces and the boss.
 */
#include "parts/gears/GearWheelCatalogue.h"

#include "parts/gears/Pinion.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C031, CGear, kVersionableSchema)

namespace
{

constexpr double kWebRadius = 0.390625;

} // namespace

C031::C031(CModel* model) : CGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(4);
    PlaceHoles();
}

int C031::GetCatalogueIndex()
{
    return 232;
}

int C031::GetGearTeeth()
{
    return 38;
}

double C031::GetTipRadius()
{
    return 0.5234375;
}

double C031::GetRootRadius()
{
    // Tip and root add up to 1.0, so the mean radius is 0.5 and the root 0.4765625.
    return 1.0 - GetTipRadius();
}

double C031::GetThickness()
{
    return 0.25;
}

double C031::GetWeight()
{
    return 12.0;
}

void C031::PlaceHoles()
{
    if (m_holes.size() < 4)
        return;
    const double t = GetThickness();
    // The recess on each side of the web.
    CPinion::PlaceCentreHole(*this, kWebRadius);
    // From -0.125 over a length of 0.5 to 0.375, the same span as the boss drawn below.
    PlaceBossHoles(CTriplet(0, 0, -t / 2), t + 0.25, CPinion::kBossRadius, 0.125, 0, 0, CPinion::kBoreRadius,
                   0);
}

int C031::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    DrawToothedDisc(state);
    NameForPicking();
    const double t = GetThickness();
    glPushMatrix();
    // The inner matrix undoes the web's shifts, so that the boss is placed from the middle of the
    // gear again.
    glPushMatrix();
    // The web, 5/64 inch thick in the middle of the face.
    glTranslated(0, 0, 0.0390625);
    DrawDisk(state, CPinion::kBossRadius, kWebRadius, 1, 1, GetGearTeeth(), 0, 0);
    // From 0.0390625 down to -0.0390625, the other face of the web.
    glTranslated(0, 0, -0.078125);
    DrawDisk(state, CPinion::kBossRadius, kWebRadius, 1, 0, GetGearTeeth(), 0, 0);
    glPopMatrix();
    glTranslated(0, 0, -t / 2);
    DrawBoss(state, CPinion::kBossRadius, t + 0.25, t + 0.125, 1, 1, 0, CPinion::kBoreRadius, 0);
    glPopMatrix();
    return 1;
}
