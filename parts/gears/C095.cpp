/*
 * Defines a 36-tooth sprocket wheel by its figures; shared wheel helpers place the holes and draw
 * it, and the model's default bolt serves as grub screw.
 */
#include "parts/gears/SprocketCatalogue.h"

#include "model/Model.h"

TV_IMPLEMENT_SERIAL(C095, CSprocketGear, kVersionableSchema)

namespace
{

const SWheelBoss kBoss = SprocketBoss(0.25, 0.375, 0.1875);

} // namespace

C095::C095(CModel* model) : CSprocketGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(12);
    PlaceHoles();
}

int C095::GetCatalogueIndex()
{
    return 380;
}

int C095::GetGearTeeth()
{
    return 36;
}

double C095::GetTipRadius()
{
    return 1.015625;
}

double C095::GetRootRadius()
{
    // Over these sprockets the root grows by about 0.0263 a tooth.
    return 0.9475;
}

double C095::GetWeight()
{
    return 32.0;
}

void C095::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::ringOf8, kBoss);
}

int C095::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}

std::unique_ptr<CPart> C095::CreateGrubScrew(CModel* model)
{
    // The new bolt belongs to the caller; no model gives null.
    return model ? model->CreateDefaultBolt() : nullptr;
}
