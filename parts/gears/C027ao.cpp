/*
 * Describes a 56-tooth gear wheel with a boss and two further holes.
 */
#include "parts/gears/GearWheelCatalogue.h"

TV_IMPLEMENT_SERIAL(C027ao, CGear, kVersionableSchema)

namespace
{

constexpr SWheelBoss kBoss = {0.1875, 0.28125, 0.125};

} // namespace

C027ao::C027ao(CModel* model) : CGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // Two more than C027 has with EWheelHoles::none; this count and the pattern named in
    // PlaceHoles have to change together.
    AddHoles(6);
    PlaceHoles();
}

int C027ao::GetCatalogueIndex()
{
    return 195;
}

int C027ao::GetGearTeeth()
{
    return 56;
}

double C027ao::GetTipRadius()
{
    return 0.75;
}

double C027ao::GetWeight()
{
    return 16.0;
}

void C027ao::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::two, kBoss);
}

int C027ao::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
