/*
 * Defines the 16-tooth small bevel of an unequal pair and works out the ratio for both, since
 * C030c passes its question here.
 */
#include "parts/gears/ContrateCatalogue.h"

#include "parts/gears/Gear.h"

TV_IMPLEMENT_SERIAL(C030a, CContrateGear, kVersionableSchema)

C030a::C030a(CModel* model) : CContrateGear(model)
{
    Init(model, 4);
}

int C030a::GetCatalogueIndex()
{
    return 228;
}

double C030a::GetConeAngle()
{
    // Together with the 71.6 degrees of C030c this makes 90.
    return 18.4;
}

double C030a::GetFaceWidth()
{
    return 0.125;
}

double C030a::GetWheelRadius()
{
    return 0.171875;
}

double C030a::GetToothHeight()
{
    return 0.0625;
}

int C030a::GetGearTeeth()
{
    return 16;
}

double C030a::GetThickness()
{
    return 0.15625;
}

double C030a::GetWeight()
{
    return 8.0;
}

void C030a::PlaceHoles()
{
    PlaceContrateHoles(0, 0, 0);
}

int C030a::DrawGeometry(CRenderState& state)
{
    DrawWithBoss(state, 0, 0);
    return 1;
}

double C030a::MeshRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int, int*)
{
    if (!other->IsKindOf(TV_RUNTIME_CLASS(C030c)))
        return 0.0;
    // Unlike the equal pair in C030, the two distances differ, so their order must be kept.
    return BevelRatio(view, ownUnit, other, otherUnit, 0.31154, 0.79979);
}
