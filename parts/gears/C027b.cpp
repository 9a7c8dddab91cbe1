/*
 * Describes a 133-tooth gear wheel with a boss, a pattern of crossed holes and slots, and its own
 * grub screw.
 */
#include "parts/gears/GearWheelCatalogue.h"

#include "model/Model.h"

TV_IMPLEMENT_SERIAL(C027b, CGear, kVersionableSchema)

namespace
{

// Places the grub-screw holes at z = 0.375 - 0.1875 = 0.1875.
constexpr SWheelBoss kBoss = {0.25, 0.375, 0.1875};

} // namespace

C027b::C027b(CModel* model) : CGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(24);
    PlaceHoles();
}

int C027b::GetCatalogueIndex()
{
    return 197;
}

int C027b::GetGearTeeth()
{
    return 133;
}

double C027b::GetTipRadius()
{
    return 1.765625;
}

double C027b::GetWeight()
{
    return 22.0;
}

void C027b::PlaceHoles()
{
    PlaceGearWheelHoles(*this, EWheelHoles::crossAndSlots, kBoss);
}

int C027b::DrawGeometry(CRenderState& state)
{
    DrawGearWheel(*this, state, kBoss);
    return 1;
}

std::unique_ptr<CPart> C027b::CreateGrubScrew(CModel* model)
{
    // Without a model there is nothing to make the bolt, so the caller must accept null.
    return model ? model->CreateDefaultBolt() : nullptr;
}
