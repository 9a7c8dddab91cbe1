/*
 * Describes a 57-tooth gear wheel with a boss and a ring of eight holes.
 */
#include "parts/gears/GearWheelCatalogue.h"

TV_IMPLEMENT_SERIAL(C027a, CGear, kVersionableSchema)

namespace
{

constexpr SWheelBoss kBoss = {0.1875, 0.28125, 0.125};

} // namespace

C027a::C027a(CModel* model) : CGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // Twelve holes: the ring's eight and four more, the number C027 has without a ring.
    AddHoles(12);
    PlaceHoles();
}

int C027a::GetCatalogueIndex()
{
    return 192;
}

int C027a::GetGearTeeth()
{
    return 57;
}

double C027a::GetTipRadius()
{
    return 0.765625;
}

double C027a::GetRootRadius()
{
    // Follows the tip radius: 1.475 - 0.765625 = 0.709375.
    return 1.475 - GetTipRadius();
}

double C027a::GetWeight()
{
    return 16.0;
}

void C027a::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::ringOf8, kBoss);
}

int C027a::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
