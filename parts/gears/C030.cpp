/*
 * Defines a 26-tooth bevel gear with a cone angle of 45 degrees, which meshes only with its own
 * kind.
 */
#include "parts/gears/ContrateCatalogue.h"

#include "parts/gears/Gear.h"

TV_IMPLEMENT_SERIAL(C030, CContrateGear, kVersionableSchema)

C030::C030(CModel* model) : CContrateGear(model)
{
    Init(model, 4);
}

int C030::GetCatalogueIndex()
{
    return 226;
}

double C030::GetConeAngle()
{
    // Two such cones add up to 90 degrees, the angle between the axles.
    return 45.0;
}

double C030::GetFaceWidth()
{
    return 0.125;
}

double C030::GetWheelRadius()
{
    return 0.359375;
}

double C030::GetToothHeight()
{
    return 0.09375;
}

int C030::GetGearTeeth()
{
    return 26;
}

double C030::GetThickness()
{
    return 0.0625;
}

double C030::GetWeight()
{
    return 8.0;
}

void C030::PlaceHoles()
{
    PlaceContrateHoles(0, 0, 0);
}

int C030::DrawGeometry(CRenderState& state)
{
    DrawWithBoss(state, 0, 0);
    return 1;
}

double C030::MeshRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int, int*)
{
    if (!other->IsKindOf(TV_RUNTIME_CLASS(C030)))
        return 0.0;
    // Both gears of the pair are alike, so the same distance is given for each; any other kind of
    // part has already got 0.
    return BevelRatio(view, ownUnit, other, otherUnit, 0.45675, 0.45675);
}
