/*
 * Puts together a one-throw eccentric from a strap, two discs, a boss and two hidden screws. The
 * first screw joins strap and discs; the second goes through hole 1 of both discs and carries the
 * boss. The pieces are added and InitPlacement is called before the joints are made.
 */
#include "parts/composite/C130a.h"

#include "framework/Hole.h"
#include "framework/Screw.h"
#include "framework/VirtualScrew.h"
#include "parts/composite/CompositePieces.h"

TV_IMPLEMENT_SERIAL(C130a, CEccentric, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C130a_A, CEccentricStrap, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C130a_B, CEccentricDisc, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C130a_C, CEccentricBoss, kVersionableSchema)

C130a::C130a(CModel* model) : CEccentric(model)
{
    if (!model)
        return;
    CScrew* s1 = AddPiece<CVirtualScrew>(*this, model);
    CScrew* s2 = AddPiece<CVirtualScrew>(*this, model);
    CPart* strap = AddPiece<C130a_A>(*this, model);
    CPart* b1 = AddPiece<C130a_B>(*this, model);
    CPart* b2 = AddPiece<C130a_B>(*this, model);
    CPart* boss = AddPiece<C130a_C>(*this, model);
    InitPlacement();

    JoinStrapAndDiscs(s1, strap, b1, b2);
    // The throw's screw is turned over before and after it takes the first disc.
    b2->GetHole(1)->InsertOccupant(s2, 0, 0);
    s2->Flip(nullptr, 1);
    s2->AddThroughHole(b1->GetHole(1));
    s2->Flip(nullptr, 1);
    boss->GetHole(0)->SetOccupant(nullptr, s2, 0);
    boss->Translate(nullptr, 2, 0.1f, nullptr, nullptr);
    boss->Rotate(nullptr, 180, 2, nullptr, nullptr);
    // This adds to the turn above, which has the same third argument: 180 + 90 = 270 degrees.
    boss->Rotate(nullptr, 90, 2, nullptr, nullptr);
    boss->Link(b1, 1);
}

C130a_A::C130a_A(CModel* model, CPart* eccentric) : CEccentricStrap(model, eccentric)
{
    TakeModelDefaults(model);
    AddHoles(3);
    PlaceHoles();
}

const SStrapShape& C130a_A::GetShape()
{
    // Static, so the returned reference stays valid after the call.
    static const SStrapShape shape = {-1.34375, -0.4375, 0.5, 300, 240, {-1.34375, -0.84375}, 0.40625};
    return shape;
}

C130a_B::C130a_B(CModel* model, CPart* eccentric) : CEccentricDisc(model, eccentric)
{
    TakeModelDefaults(model);
    // PlaceThrowHoles sets holes 1 and 2 of these three and leaves hole 0 alone.
    AddHoles(3);
    PlaceHoles();
}

void C130a_B::PlaceThrowHoles()
{
    // Lying 0.25 from the centre gives the 1/4 inch throw; hole 2 is straight across, at y = 0.25.
    PlaceThrowHole(1, 0, -0.25, 0);
    // The second hole is a joint the user may use.
    if (m_holes.size() > 2)
        m_holes[2]->BuildContour(this, CTriplet(0, 0.25, 0), CTriplet(0, 0, 0), GetThickness(), 0, 0, 0, 0, 1,
                                 0, 0);
}

C130a_C::C130a_C(CModel* model, CPart* eccentric) : CEccentricBoss(model, eccentric)
{
    TakeModelDefaults(model);
    AddHoles(4);
    PlaceHoles();
}
