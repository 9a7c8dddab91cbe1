/*
 * Describes a 95-tooth gear wheel with a boss and the same hole pattern as C027b.
 */
#include "parts/gears/GearWheelCatalogue.h"

TV_IMPLEMENT_SERIAL(C027c, CGear, kVersionableSchema)

namespace
{

constexpr SWheelBoss kBoss = {0.1875, 0.28125, 0.125};

} // namespace

C027c::C027c(CModel* model) : CGear(model)
{
    // Without a model the wheel stays without defaults and this constructor adds no holes.
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(24);
    PlaceHoles();
}

int C027c::GetCatalogueIndex()
{
    return 199;
}

int C027c::GetGearTeeth()
{
    return 95;
}

double C027c::GetTipRadius()
{
    return 1.28125;
}

double C027c::GetRootRadius()
{
    // Follows the tip radius: 2.5 - 1.28125 = 1.21875.
    return 2.5 - GetTipRadius();
}

double C027c::GetWeight()
{
    return 38.0;
}

void C027c::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::crossAndSlots, kBoss);
}

int C027c::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
