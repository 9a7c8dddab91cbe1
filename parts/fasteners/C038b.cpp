/*
 * Supplies a small round spacer with one hole, shaped by the shared washer helpers from the
 * class's own radius and thickness. The rim is drawn with the main material, and a null model
 * leaves the part without a hole.
 */
#include "parts/fasteners/C038b.h"

#include "parts/fasteners/Washer.h"

TV_IMPLEMENT_SERIAL(C038b, CUnbendablePart, kVersionableSchema)

C038b::C038b(CModel* model) : CUnbendablePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(1);
    PlaceWasherHole(*this);
}

int C038b::GetCatalogueIndex()
{
    return 245;
}

double C038b::GetWeight()
{
    return 0.125;
}

double C038b::GetBoundingRadius()
{
    return 0.5;
}

void C038b::PlaceHoles()
{
    PlaceWasherHole(*this);
}

void C038b::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildWasherOutline(kRadius, kThickness, outline, normals);
}

int C038b::ApplySideMaterial(CRenderState& state)
{
    return ApplyMainMaterial(state);
}
