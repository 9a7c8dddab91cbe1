/*
 * Defines a 14-tooth sprocket wheel without ring holes, using the same boss figures as C096 for
 * placing and drawing.
 */
#include "parts/gears/SprocketCatalogue.h"

TV_IMPLEMENT_SERIAL(C096a, CSprocketGear, kVersionableSchema)

namespace
{

const SWheelBoss kBoss = SprocketBoss(0.1875, 0.28125, 0.125);

} // namespace

C096a::C096a(CModel* model) : CSprocketGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(4);
    PlaceHoles();
}

int C096a::GetCatalogueIndex()
{
    return 389;
}

int C096a::GetGearTeeth()
{
    return 14;
}

double C096a::GetTipRadius()
{
    return 0.4375;
}

double C096a::GetRootRadius()
{
    // Four teeth fewer than C096 take 0.105 off the root, which leaves a tooth depth of 0.069.
    return 0.3685;
}

double C096a::GetWeight()
{
    return 8.0;
}

void C096a::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::none, kBoss);
}

int C096a::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}
