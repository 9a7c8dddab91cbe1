#pragma once

#include "framework/CompositePart.h"
#include "framework/Matrix.h"
#include "framework/PartChains.h"
#include "framework/View.h"
#include "platform/Archive.h"

#include <memory>
#include <utility>

// What the pieces of the composite parts share: the catalogue index of a
// piece without an entry of its own, the build of a piece straight into its
// composite's list, and a piece's fixed place in an assembly built at the
// origin.

// The composite's index, so that the piece takes its colour; -1 while the
// piece has no master (a piece read before its composite is linked) or its
// masters loop back to it.
inline int CompositeIndexOf(const CPart* piece)
{
    const CMasterWalk walk(piece);
    CPart* master = piece->GetMaster();
    return master && master != piece && !walk.Looped() ? master->GetCatalogueIndex() : -1;
}

// Builds a piece with (model, composite, extra...) and appends it to the
// composite's list; answers it.
template <class TPiece, class... TArgs>
TPiece* AddPiece(CCompositePart& composite, CModel* model, TArgs&&... args)
{
    auto piece = std::make_unique<TPiece>(model, &composite, std::forward<TArgs>(args)...);
    TPiece* added = piece.get();
    composite.AddSubPart(std::move(piece));
    return added;
}

// The piece's matrix becomes the product that `compose` multiplies onto the
// identity (translations and rotations in the order written). Computed on the
// CPU, so the result does not depend on which GL context is current.
template <class TCompose> void PlacePiece(CPart& piece, TCompose&& compose)
{
    CMatrixStack stack;
    compose(stack);
    float m[16];
    stack.Get(m);
    piece.SetMatrix(m);
}

// A piece (or part) whose fixing hole is the view's pivot only turns about
// the axis; one without a fixing hole keeps its other arrows, even while the
// view has no pivot.
inline int FixedPieceArrows(CPart& piece, CView* view, int otherwise)
{
    CHole* fixing = piece.GetFixingHole();
    if (view && fixing && view->GetPivotHole() == fixing)
        return 1 << 5;
    return otherwise;
}

// A piece's side: the program makes only +1 and -1, and the side multiplies
// angles and places, so any other fails the read.
inline void ReadPieceSide(CArchive& ar, int32_t& side)
{
    ar >> side;
    if (side != 1 && side != -1)
        ar.Fail(CArchiveException::generic, "A piece's side that is neither +1 nor -1");
}
