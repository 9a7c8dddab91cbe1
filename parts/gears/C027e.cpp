/*
 * Gives the figures of a 55-tooth gear wheel with a ring of eight holes and leaves placing and
 * drawing to the shared helpers.
 */
#include "parts/gears/GearWheelCatalogue.h"

TV_IMPLEMENT_SERIAL(C027e, CGear, kVersionableSchema)

namespace
{

constexpr SWheelBoss kBoss = {0.1875, 0.28125, 0.125};

} // namespace

C027e::C027e(CModel* model) : CGear(model)
{
    if (!model)
        return;
    // CGear's constructor cannot reach this class's PlaceHoles, so the set-up is done here.
    TakeModelDefaults(model);
    AddHoles(12);
    PlaceHoles();
}

int C027e::GetCatalogueIndex()
{
    return 203;
}

int C027e::GetGearTeeth()
{
    return 55;
}

double C027e::GetTipRadius()
{
    return 0.75;
}

double C027e::GetWeight()
{
    return 15.0;
}

void C027e::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::ringOf8, kBoss);
}

int C027e::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
