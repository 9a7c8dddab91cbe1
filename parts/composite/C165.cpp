/*
 * Assembles a swivel bearing from a bearing, a collar and two shoulder bolts. The constructor
 * makes all four pieces before it joins them, and each piece is set up as a controlled piece of
 * the composite by the helper shared with C140.
 */
#include "parts/composite/C165.h"

#include "framework/Hole.h"
#include "parts/composite/CompositePieces.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C165, CCompositePart, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C165_A, CBearing, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C165_B, C140y, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C165_C, C140z, kVersionableSchema)

C165::C165(CModel* model) : CCompositePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    CPart* bearing = AddPiece<C165_A>(*this, model);
    CPart* collar = AddPiece<C165_B>(*this, model);
    CPart* c1 = AddPiece<C165_C>(*this, model);
    CPart* c2 = AddPiece<C165_C>(*this, model);

    SeatShoulderBolt(bearing->GetHole(0), c1);
    // The first bolt must already be seated, since the collar goes onto it; the quarter turn comes
    // after that.
    collar->InsertIntoFreeHole(nullptr, c1, 1);
    collar->Rotate(nullptr, 90, 2, nullptr, nullptr);
    SeatShoulderBolt(bearing->GetHole(2), c2);
}

C165_A::C165_A(CModel* model, CPart* swivel) : CBearing(model)
{
    if (!model)
        return;
    MakeControlledPiece(*this, model, swivel);
    InitPlacement();
}

int C165_A::GetCatalogueIndex()
{
    return CompositeIndexOf(this);
}

// Hole 1 lies between the two that the constructor fills with bolts, 0 and 2.
CHole* C165_A::GetReferenceHole()
{
    return HoleOrNull(*this, 1);
}

C165_B::C165_B(CModel* model, CPart* swivel) : C140y(model)
{
    if (model)
        MakeControlledPiece(*this, model, swivel);
}

C165_C::C165_C(CModel* model, CPart* swivel) : C140z(model)
{
    if (model)
        MakeControlledPiece(*this, model, swivel);
}
