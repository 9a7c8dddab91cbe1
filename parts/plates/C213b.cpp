/*
 * Defines a three-way rod connector with a bored boss at its centre. The boss constants feed both
 * the holes and the drawing, which keeps the two aligned.
 */
#include "parts/plates/RodConnectorCatalogue.h"

#include "framework/Triplet.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C213b, CThreeWayRodConnector, kVersionableSchema)

namespace
{

constexpr double kBossHeight = 0.34375;
constexpr double kBossRadius = 0.1875;
constexpr double kBoreRadius = 0.0815;

} // namespace

C213b::C213b(CModel* model) : CThreeWayRodConnector(model)
{
    Init(model, 7);
}

void C213b::PlaceHoles()
{
    // The boss bore takes the centre hole's place.
    PlaceHubHoles(0.086, 0);
    // The boss holes need all seven entries, so a shorter list gets only the hub holes.
    if (m_holes.size() >= 7)
        PlaceBossHoles(CTriplet(0, 0, GetThickness() - kBossHeight), kBossHeight, kBossRadius, 0.21875, 0, 1,
                       kBoreRadius, 0);
}

int C213b::DrawGeometry(CRenderState& state)
{
    CThreeWayRodConnector::DrawGeometry(state);
    glPushMatrix();
    // Starts the boss at the same height as in PlaceHoles, so that it ends level with z =
    // GetThickness().
    glTranslated(0, 0, GetThickness() - kBossHeight);
    DrawBoss(state, kBossRadius, kBossHeight, 0.125, 1, 1, 0, kBoreRadius, 0);
    glPopMatrix();
    return 1;
}
