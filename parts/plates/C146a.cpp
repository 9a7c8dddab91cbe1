/*
 * Describes a round, unbendable plate of radius 2.0 whose holes sit on a cross and on its
 * diagonals.
 */
#include "parts/plates/CircularPlateCatalogue.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C146a, CUnbendablePart, kVersionableSchema)

C146a::C146a(CModel* model) : CUnbendablePart(model)
{
    // The count is 1 centre cut-out, 12 cross holes, 4 slots with 3 entries each and 4 diagonal
    // holes.
    SetUpPlate(*this, model, 29);
}

int C146a::GetCatalogueIndex()
{
    return 542;
}

double C146a::GetThickness()
{
    return 0.048;
}

double C146a::GetWeight()
{
    return 60.0;
}

double C146a::GetBoundingRadius()
{
    return 4.0;
}

void C146a::PlaceHoles()
{
    // A centre cut-out that joins nothing, a cross of round holes, four
    // radial slots taking three joints each, four round holes between.
    const double d = 0.5303300858899106;
    const double g = 1.0606601717798212;
    PlaceHole(*this, 0, 0, 0, 0, 0, 0.1875, 0);
    size_t i = 1;
    const double cross[] = {-1.5, -1.0, -0.5, 0.5, 1.0, 1.5};
    for (double x : cross)
        PlaceHole(*this, i++, x, 0);
    for (double y : cross)
        PlaceHole(*this, i++, 0, y);
    // Each angle follows the slot's own diagonal; 405 is the same direction as 45.
    const double slots[4][3] = {{-d, -d, 45}, {-d, d, 135}, {d, -d, 315}, {d, d, 405}};
    for (const auto& slot : slots)
    {
        // The index is kept before i moves on, because both copies refer to it.
        const size_t first = i;
        PlaceHole(*this, i++, slot[0], slot[1], 0.5, slot[2]);
        CopyHole(*this, i++, first);
        CopyHole(*this, i++, first);
    }
    PlaceHole(*this, i++, -g, g);
    PlaceHole(*this, i++, -g, -g);
    PlaceHole(*this, i++, g, -g);
    PlaceHole(*this, i, g, g);
}

void C146a::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddOutlineArc(0, 0, 2.0, GetThickness(), 0, 2 * kPlatePi, outline, normals, 36, 0);
    CloseOutline(outline, normals);
}
