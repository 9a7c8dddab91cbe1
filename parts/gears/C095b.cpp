/*
 * Defines a 56-tooth sprocket wheel with two rings of holes and the model's default bolt as grub
 * screw.
 */
#include "parts/gears/SprocketCatalogue.h"

#include "model/Model.h"

TV_IMPLEMENT_SERIAL(C095b, CSprocketGear, kVersionableSchema)

namespace
{

const SWheelBoss kBoss = SprocketBoss(0.25, 0.375, 0.1875);

} // namespace

C095b::C095b(CModel* model) : CSprocketGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // Two rings of eight take 16, leaving the same four as on a wheel with one ring and twelve
    // holes.
    AddHoles(20);
    PlaceHoles();
}

int C095b::GetCatalogueIndex()
{
    return 384;
}

int C095b::GetGearTeeth()
{
    return 56;
}

double C095b::GetTipRadius()
{
    return 1.5546875;
}

double C095b::GetRootRadius()
{
    return 1.4735;
}

double C095b::GetWeight()
{
    return 80.0;
}

void C095b::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::twoRingsOf8, kBoss);
}

int C095b::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}

std::unique_ptr<CPart> C095b::CreateGrubScrew(CModel* model)
{
    // Null without a model; otherwise the caller owns the bolt.
    return model ? model->CreateDefaultBolt() : nullptr;
}
