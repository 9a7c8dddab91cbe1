/*
 * Defines a 28-tooth sprocket wheel with a ring of eight holes, placed and drawn by the shared
 * wheel helpers.
 */
#include "parts/gears/SprocketCatalogue.h"

TV_IMPLEMENT_SERIAL(C095a, CSprocketGear, kVersionableSchema)

namespace
{

const SWheelBoss kBoss = SprocketBoss(0.1875, 0.3125, 0.125);

} // namespace

C095a::C095a(CModel* model) : CSprocketGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(12);
    PlaceHoles();
}

int C095a::GetCatalogueIndex()
{
    return 382;
}

int C095a::GetGearTeeth()
{
    return 28;
}

double C095a::GetTipRadius()
{
    return 0.8125;
}

double C095a::GetRootRadius()
{
    // Eight teeth fewer than C095 bring the root down by 0.2105, from 0.9475 to 0.737.
    return 0.737;
}

double C095a::GetWeight()
{
    return 32.0;
}

void C095a::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::ringOf8, kBoss);
}

int C095a::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
