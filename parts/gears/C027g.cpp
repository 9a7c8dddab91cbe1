/*
 * Defines a 45-tooth gear wheel by its figures and hands hole placing and drawing to the shared
 * wheel helpers.
 */
#include "parts/gears/GearWheelCatalogue.h"

TV_IMPLEMENT_SERIAL(C027g, CGear, kVersionableSchema)

namespace
{

constexpr SWheelBoss kBoss = {0.1875, 0.28125, 0.125};

} // namespace

C027g::C027g(CModel* model) : CGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // Twelve holes leave four beside the ring of eight, and they must exist before PlaceHoles
    // runs.
    AddHoles(12);
    PlaceHoles();
}

int C027g::GetCatalogueIndex()
{
    return 207;
}

int C027g::GetGearTeeth()
{
    return 45;
}

double C027g::GetTipRadius()
{
    return 0.65625;
}

double C027g::GetWeight()
{
    return 13.0;
}

void C027g::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::ringOf8, kBoss);
}

int C027g::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
