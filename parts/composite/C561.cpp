/*
 * Makes a washer-shaped plate whose hole and outline come from the shared washer helpers.
 */
#include "parts/composite/MeshParts.h"

#include "parts/fasteners/Washer.h"

TV_IMPLEMENT_SERIAL(C561, CUnbendablePart, kVersionableSchema)

C561::C561(CModel* model) : CUnbendablePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // The hole has to exist before the helper can place it.
    AddHoles(1);
    PlaceWasherHole(*this);
}

void C561::PlaceHoles()
{
    PlaceWasherHole(*this);
}

void C561::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildWasherOutline(0.1875, GetThickness(), outline, normals);
}
