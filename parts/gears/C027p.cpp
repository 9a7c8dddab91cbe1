/*
 * Defines a large 152-tooth gear wheel with slots and a ring of holes, and supplies the model's
 * default bolt as its grub screw.
 */
#include "parts/gears/GearWheelCatalogue.h"

#include "model/Model.h"

TV_IMPLEMENT_SERIAL(C027p, CGear, kVersionableSchema)

namespace
{

constexpr SWheelBoss kBoss = {0.25, 0.28125, 0.125};

} // namespace

C027p::C027p(CModel* model) : CGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // The crossSlotsRing pattern is given 40 holes here, against 12 for a wheel with ringOf8.
    AddHoles(40);
    PlaceHoles();
}

int C027p::GetCatalogueIndex()
{
    return 215;
}

int C027p::GetGearTeeth()
{
    return 152;
}

double C027p::GetTipRadius()
{
    return 2.03125;
}

double C027p::GetWeight()
{
    return 42.0;
}

void C027p::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::crossSlotsRing, kBoss);
}

int C027p::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}

std::unique_ptr<CPart> C027p::CreateGrubScrew(CModel* model)
{
    // The caller owns the bolt, and gets null when there is no model.
    return model ? model->CreateDefaultBolt() : nullptr;
}
