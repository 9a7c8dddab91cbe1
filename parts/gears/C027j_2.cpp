/*
 * Defines a 76-tooth gear wheel with eight ring holes, placed and drawn by the shared wheel
 * helpers.
 */
#include "parts/gears/GearWheelCatalogue.h"

TV_IMPLEMENT_SERIAL(C027j_2, CGear, kVersionableSchema)

namespace
{

constexpr SWheelBoss kBoss = {0.1875, 0.28125, 0.125};

} // namespace

C027j_2::C027j_2(CModel* model) : CGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(12);
    PlaceHoles();
}

int C027j_2::GetCatalogueIndex()
{
    return 211;
}

int C027j_2::GetGearTeeth()
{
    // Six teeth more than C027j for only 0.03125 more tip radius: set count and radius separately.
    return 76;
}

double C027j_2::GetTipRadius()
{
    return 1.0;
}

double C027j_2::GetWeight()
{
    return 18.0;
}

void C027j_2::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::ringOf8, kBoss);
}

int C027j_2::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
