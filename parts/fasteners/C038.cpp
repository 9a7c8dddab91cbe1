/*
 * Builds a washer from the shared washer helpers, which supply both its hole and its outline.
 */
#include "parts/fasteners/C038.h"

#include "parts/fasteners/Washer.h"

TV_IMPLEMENT_SERIAL(C038, CUnbendablePart, kVersionableSchema)

C038::C038(CModel* model) : CUnbendablePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(1);
    PlaceWasherHole(*this);
}

int C038::GetCatalogueIndex()
{
    return 243;
}

double C038::GetWeight()
{
    return 0.3333333333333333;
}

double C038::GetBoundingRadius()
{
    return 0.5;
}

void C038::PlaceHoles()
{
    // Repeats the constructor's placement, so later calls give the same hole.
    PlaceWasherHole(*this);
}

void C038::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildWasherOutline(kRadius, kThickness, outline, normals);
}

int C038::ApplySideMaterial(CRenderState& state)
{
    // The rim takes the main material.
    return ApplyMainMaterial(state);
}
