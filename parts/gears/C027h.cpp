/*
 * Defines a 65-tooth gear wheel whose holes and drawing come from the shared helpers, both fed
 * with kBoss.
 */
#include "parts/gears/GearWheelCatalogue.h"

TV_IMPLEMENT_SERIAL(C027h, CGear, kVersionableSchema)

namespace
{

constexpr SWheelBoss kBoss = {0.1875, 0.28125, 0.125};

} // namespace

C027h::C027h(CModel* model) : CGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(12);
    PlaceHoles();
}

int C027h::GetCatalogueIndex()
{
    return 209;
}

int C027h::GetGearTeeth()
{
    // C027k has one tooth more on the same tip radius, so the count cannot be worked out from the
    // radius.
    return 65;
}

double C027h::GetTipRadius()
{
    return 0.90625;
}

double C027h::GetWeight()
{
    return 17.0;
}

void C027h::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::ringOf8, kBoss);
}

int C027h::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
