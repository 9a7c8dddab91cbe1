/*
 * Defines the 48-tooth large bevel that meshes with the 16-tooth C030a, three teeth to one.
 */
#include "parts/gears/ContrateCatalogue.h"

#include "parts/gears/Gear.h"

TV_IMPLEMENT_SERIAL(C030c, CContrateGear, kVersionableSchema)

C030c::C030c(CModel* model) : CContrateGear(model)
{
    // Twelve holes, as PlaceHoles asks for a ring of eight; C030a has no ring and takes four.
    Init(model, 12);
}

int C030c::GetCatalogueIndex()
{
    return 230;
}

double C030c::GetConeAngle()
{
    return 71.6;
}

double C030c::GetFaceWidth()
{
    return 0.15625;
}

double C030c::GetWheelRadius()
{
    return 0.78125;
}

double C030c::GetToothHeight()
{
    return 0.0625;
}

int C030c::GetGearTeeth()
{
    return 48;
}

double C030c::GetThickness()
{
    return 0.140625;
}

double C030c::GetWeight()
{
    return 24.0;
}

void C030c::PlaceHoles()
{
    PlaceContrateHoles(8, 0, 0);
}

int C030c::DrawGeometry(CRenderState& state)
{
    DrawWithBoss(state, 0, 0);
    return 1;
}

double C030c::MeshRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind, int* outKind)
{
    // C030a tests for this class in turn, so both sides accept the same pairs, and the distances
    // are kept only there.
    if (!other->IsKindOf(TV_RUNTIME_CLASS(C030a)))
        return 0.0;
    // The small bevel answers for the pair.
    return InvertedAnswerOf(*other, view, ownUnit, *this, otherUnit, kind, outKind);
}
