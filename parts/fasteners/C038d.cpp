/*
 * Supplies a wide, thin washer with one hole, shaped by the shared washer helpers from the class's
 * constants. It leaves the rim's material to the base class, unlike the 38a and 38b spacers.
 */
#include "parts/fasteners/C038d.h"

#include "parts/fasteners/Washer.h"

TV_IMPLEMENT_SERIAL(C038d, CUnbendablePart, kVersionableSchema)

C038d::C038d(CModel* model) : CUnbendablePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(1);
    PlaceWasherHole(*this);
}

int C038d::GetCatalogueIndex()
{
    return 246;
}

double C038d::GetWeight()
{
    return 2.0;
}

double C038d::GetBoundingRadius()
{
    return 0.75;
}

void C038d::PlaceHoles()
{
    PlaceWasherHole(*this);
}

void C038d::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildWasherOutline(kRadius, kThickness, outline, normals);
}
