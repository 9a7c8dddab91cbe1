/*
 * Defines a 171-tooth gear wheel with the same hole pattern, hole count and boss figures as C027p,
 * but a larger rim.
 */
#include "parts/gears/GearWheelCatalogue.h"

#include "model/Model.h"

TV_IMPLEMENT_SERIAL(C027r, CGear, kVersionableSchema)

namespace
{

constexpr SWheelBoss kBoss = {0.25, 0.28125, 0.125};

} // namespace

C027r::C027r(CModel* model) : CGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // Count and pattern belong together: change this with the EWheelHoles value in PlaceHoles.
    AddHoles(40);
    PlaceHoles();
}

int C027r::GetCatalogueIndex()
{
    return 217;
}

int C027r::GetGearTeeth()
{
    return 171;
}

double C027r::GetTipRadius()
{
    return 2.28125;
}

double C027r::GetWeight()
{
    return 50.0;
}

void C027r::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::crossSlotsRing, kBoss);
}

int C027r::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}

std::unique_ptr<CPart> C027r::CreateGrubScrew(CModel* model)
{
    // Passes ownership to the caller; without a model the result is null.
    return model ? model->CreateDefaultBolt() : nullptr;
}
