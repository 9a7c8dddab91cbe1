/*
 * Defines a 66-tooth gear wheel with a ring of eight holes, using the shared helpers to place and
 * draw.
 */
#include "parts/gears/GearWheelCatalogue.h"

TV_IMPLEMENT_SERIAL(C027k, CGear, kVersionableSchema)

namespace
{

// Read by both PlaceHoles and DrawGeometry, so a change here moves the holes and the drawn boss
// together.
constexpr SWheelBoss kBoss = {0.1875, 0.28125, 0.125};

} // namespace

C027k::C027k(CModel* model) : CGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(12);
    PlaceHoles();
}

int C027k::GetCatalogueIndex()
{
    return 213;
}

int C027k::GetGearTeeth()
{
    return 66;
}

double C027k::GetTipRadius()
{
    return 0.90625;
}

double C027k::GetWeight()
{
    return 17.0;
}

void C027k::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::ringOf8, kBoss);
}

int C027k::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
