/*
 * Puts together an eccentric from a strap, two discs, three bosses and four hidden screws, and
 * gives the strap's shape and the places of the discs' throw holes. The constructor first adds the
 * pieces, then calls InitPlacement, and then joins them: screw 0 serves strap and discs, screws 1
 * to 3 carry one boss each.
 */
#include "parts/composite/C130.h"

#include "framework/Hole.h"
#include "framework/Screw.h"
#include "framework/VirtualScrew.h"
#include "parts/composite/CompositePieces.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(C130, CEccentric, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C130_A, CEccentricStrap, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C130_B, CEccentricDisc, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C130_C, CEccentricBoss, kVersionableSchema)

C130::C130(CModel* model) : CEccentric(model)
{
    if (!model)
        return;
    CScrew* s[4];
    for (CScrew*& screw : s)
        screw = AddPiece<CVirtualScrew>(*this, model);
    CPart* strap = AddPiece<C130_A>(*this, model);
    CPart* b1 = AddPiece<C130_B>(*this, model);
    CPart* b2 = AddPiece<C130_B>(*this, model);
    CPart* c[3];
    for (CPart*& boss : c)
        boss = AddPiece<C130_C>(*this, model);
    InitPlacement();

    JoinStrapAndDiscs(s[0], strap, b1, b2);
    // The 1/2 inch throw passes both discs; its boss stands off the disc.
    b2->GetHole(1)->InsertOccupant(s[1], 0, 0);
    s[1]->Flip(nullptr, 1);
    s[1]->AddThroughHole(b1->GetHole(1));
    c[0]->GetHole(0)->SetOccupant(nullptr, s[1], 0);
    c[0]->Translate(nullptr, 2, 0.1f, nullptr, nullptr);
    c[0]->Rotate(nullptr, 180, 2, nullptr, nullptr);
    // The 1/4 and 3/8 inch throws.
    for (int k = 1; k < 3; ++k)
    {
        // Disc hole k + 1 goes with screw k + 1 and boss k: hole 2 is the 1/4 inch throw, hole 3
        // the 3/8.
        b2->GetHole(k + 1)->InsertOccupant(s[k + 1], 0, 0);
        c[k]->GetHole(0)->SetOccupant(nullptr, s[k + 1], 0);
        c[k]->Translate(nullptr, 2, 0.04f, nullptr, nullptr);
    }
    for (CPart* boss : c)
        boss->Link(b1, 1);
}

C130_A::C130_A(CModel* model, CPart* eccentric) : CEccentricStrap(model, eccentric)
{
    TakeModelDefaults(model);
    AddHoles(3);
    PlaceHoles();
}

const SStrapShape& C130_A::GetShape()
{
    // Static because a reference to it is returned.
    static const SStrapShape shape = {-1.5, -0.72, 0.75, 295, 245, {-1.5, -1.0}, 0.65625};
    return shape;
}

C130_B::C130_B(CModel* model, CPart* eccentric) : CEccentricDisc(model, eccentric)
{
    TakeModelDefaults(model);
    AddHoles(4);
    PlaceHoles();
}

void C130_B::PlaceThrowHoles()
{
    const double c30 = std::cos(std::numbers::pi / 6);
    const double s30 = std::sin(std::numbers::pi / 6);
    PlaceThrowHole(1, 0, -0.5, 0);
    // c30 and s30 form a unit vector, so the factor is the throw, here 0.25. Hole 1 points to 270
    // degrees, 2 to 30 and 3 to 150, which sets them 120 degrees apart.
    PlaceThrowHole(2, 0.25 * c30, 0.25 * s30, -60);
    PlaceThrowHole(3, -0.375 * c30, 0.375 * s30, 60);
}

C130_C::C130_C(CModel* model, CPart* eccentric) : CEccentricBoss(model, eccentric)
{
    TakeModelDefaults(model);
    AddHoles(4);
    PlaceHoles();
}
