/*
 * Defines an 18-tooth sprocket wheel too small for ring holes, placed and drawn by the shared
 * wheel helpers.
 */
#include "parts/gears/SprocketCatalogue.h"

TV_IMPLEMENT_SERIAL(C096, CSprocketGear, kVersionableSchema)

namespace
{

const SWheelBoss kBoss = SprocketBoss(0.1875, 0.28125, 0.125);

} // namespace

C096::C096(CModel* model) : CSprocketGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // No ring, so only the four holes that the larger sprockets have beside theirs.
    AddHoles(4);
    PlaceHoles();
}

int C096::GetCatalogueIndex()
{
    return 386;
}

int C096::GetGearTeeth()
{
    return 18;
}

double C096::GetTipRadius()
{
    return 0.5390625;
}

double C096::GetRootRadius()
{
    return 0.4735;
}

double C096::GetWeight()
{
    return 9.333333333333334;
}

void C096::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::none, kBoss);
}

int C096::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
