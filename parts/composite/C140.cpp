/*
 * Builds a coupling from two bearings, a collar and four bolts. The constructor works along the
 * chain: first bearing, a bolt in it, the collar on that bolt, another bolt in the collar, then
 * the second bearing on that one. A step builds on the places reached before it, so the order
 * matters. Pieces are set up by MakeControlledPiece with the coupling as their master.
 */
#include "parts/composite/C140.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/composite/CompositePieces.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C140, CCompositePart, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C140_A, CBearing, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C140_B, C140y, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C140_C, C140z, kVersionableSchema)

void MakeControlledPiece(CPart& piece, CModel* model, CPart* composite)
{
    piece.SetAttachmentMode(CPart::kGrubScrew);
    piece.SetMaster(composite);
    piece.TakeModelDefaults(model);
}

void SeatShoulderBolt(CHole* hole, CPart* bolt)
{
    // Without a hole the bolt is still turned over and shifted.
    if (hole)
        hole->InsertOccupant(bolt, 0, 0);
    bolt->Flip(nullptr, 1);
    bolt->Translate(nullptr, 2, -0.03125f, nullptr, nullptr);
}

C140::C140(CModel* model) : CCompositePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    CPart* a1 = AddPiece<C140_A>(*this, model);
    CPart* a2 = AddPiece<C140_A>(*this, model);
    CPart* collar = AddPiece<C140_B>(*this, model);
    CPart* c[4];
    for (CPart*& bolt : c)
        bolt = AddPiece<C140_C>(*this, model);
    InitPlacement();

    // The first bearing with the collar on one of its bolts.
    SeatShoulderBolt(a1->GetHole(0), c[0]);
    collar->InsertIntoFreeHole(nullptr, c[0], 1);
    collar->Rotate(nullptr, 90, 2, nullptr, nullptr);
    SeatShoulderBolt(a1->GetHole(2), c[1]);
    // The second bearing hangs crosswise on a bolt through the collar.
    collar->GetHole(2)->InsertOccupant(c[2], 0, 0);
    c[2]->Flip(nullptr, 1);
    a2->InsertIntoFreeHole(nullptr, c[2], 0);
    a2->GetHole(2)->InsertOccupant(c[3], 0, 0);
    for (CPart* bolt : {c[2], c[3]})
    {
        // For c[2] this is the second flip, the first having come before the bearing was put on
        // it; c[3] is flipped once. So c[2] cannot go through SeatShoulderBolt, which flips and
        // shifts in one go.
        bolt->Flip(nullptr, 1);
        bolt->Translate(nullptr, 2, -0.03125f, nullptr, nullptr);
    }
}

void C140::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, -0.5f);
}

C140_A::C140_A(CModel* model, CPart* coupling) : CBearing(model)
{
    if (model)
        MakeControlledPiece(*this, model, coupling);
}

int C140_A::GetCatalogueIndex()
{
    return CompositeIndexOf(this);
}

CHole* C140_A::GetReferenceHole()
{
    // The constructor of C140 puts bolts in holes 0 and 2 of the first bearing, so hole 1 gets
    // none there.
    return HoleOrNull(*this, 1);
}

C140_B::C140_B(CModel* model, CPart* coupling) : C140y(model)
{
    if (model)
        MakeControlledPiece(*this, model, coupling);
}

C140_C::C140_C(CModel* model, CPart* coupling) : C140z(model)
{
    if (model)
        MakeControlledPiece(*this, model, coupling);
}
