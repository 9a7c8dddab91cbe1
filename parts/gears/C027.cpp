/*
 * Describes a 50-tooth gear wheel whose one boss record serves both hole placing and drawing.
 */
#include "parts/gears/GearWheelCatalogue.h"

TV_IMPLEMENT_SERIAL(C027, CGear, kVersionableSchema)

namespace
{

// Radius, length and depth: the grub-screw holes lie at z = 0.25 - 0.125 = 0.125.
constexpr SWheelBoss kBoss = {0.1875, 0.25, 0.125};

} // namespace

C027::C027(CModel* model) : CGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // The holes must exist before PlaceHoles positions them.
    AddHoles(4);
    PlaceHoles();
}

int C027::GetCatalogueIndex()
{
    return 190;
}

int C027::GetGearTeeth()
{
    return 50;
}

double C027::GetTipRadius()
{
    return 0.6875;
}

double C027::GetRootRadius()
{
    return 0.625;
}

double C027::GetWeight()
{
    return 14.0;
}

void C027::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::none, kBoss);
}

int C027::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
