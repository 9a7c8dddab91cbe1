/*
 * Defines a 70-tooth gear wheel with eight ring holes, placed and drawn by the shared wheel
 * helpers.
 */
#include "parts/gears/GearWheelCatalogue.h"

TV_IMPLEMENT_SERIAL(C027j, CGear, kVersionableSchema)

namespace
{

constexpr SWheelBoss kBoss = {0.1875, 0.28125, 0.125};

} // namespace

C027j::C027j(CModel* model) : CGear(model)
{
    // With no model there are no defaults to take, and this constructor then adds no holes either.
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(12);
    PlaceHoles();
}

int C027j::GetCatalogueIndex()
{
    return 219;
}

int C027j::GetGearTeeth()
{
    return 70;
}

double C027j::GetTipRadius()
{
    return 0.96875;
}

double C027j::GetWeight()
{
    return 18.0;
}

void C027j::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::ringOf8, kBoss);
}

int C027j::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
