/*
 * Builds a flanged wheel with a boss and a centre bore but no outer round holes.
 */
#include "parts/fasteners/BushWheels.h"

#include "parts/fasteners/WheelParts.h"

TV_IMPLEMENT_SERIAL(C020b, CFlangedWheel, kVersionableSchema)

C020b::C020b(CModel* model) : CFlangedWheel(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(4);
    PlaceHoles();
}

int C020b::GetCatalogueIndex()
{
    return 83;
}

void C020b::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildWheelDisc(outline, normals, 0.453125, GetThickness(), false);
}

void C020b::PlaceHoles()
{
    // With a null model the constructor adds no holes, and index 1 would not exist.
    if (m_holes.size() < 4)
        return;
    CutCentre(*this, 1, 0.1875, GetThickness());
    PlaceBoss();
}
