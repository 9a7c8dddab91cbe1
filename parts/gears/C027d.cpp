/*
 * Sets out a 60-tooth gear wheel by its figures, while shared wheel helpers place its holes and
 * draw it from the same kBoss.
 */
#include "parts/gears/GearWheelCatalogue.h"

TV_IMPLEMENT_SERIAL(C027d, CGear, kVersionableSchema)

namespace
{

constexpr SWheelBoss kBoss = {0.1875, 0.28125, 0.125};

} // namespace

C027d::C027d(CModel* model) : CGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(12);
    PlaceHoles();
}

int C027d::GetCatalogueIndex()
{
    return 201;
}

int C027d::GetGearTeeth()
{
    return 60;
}

double C027d::GetTipRadius()
{
    return 0.8125;
}

double C027d::GetRootRadius()
{
    // Tip and root add up to 1.579, so the root is 0.7665 and the mean radius 0.7895.
    return 1.579 - GetTipRadius();
}

double C027d::GetWeight()
{
    return 16.0;
}

void C027d::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::ringOf8, kBoss);
}

int C027d::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
