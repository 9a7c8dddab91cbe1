/*
 * Builds a small chimney adaptor from a disc with one hole and a flange with two, then links them.
 * Each piece makes itself a slave of the composite before it adds and places its holes.
 */
#include "parts/composite/C164.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/composite/CompositePieces.h"

TV_IMPLEMENT_SERIAL(C164, CCircularPart, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C164_A, CDisk, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C164_B, CFlange, kVersionableSchema)

C164::C164(CModel* model) : CCircularPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // Only the composite's own frame: no piece exists yet.
    InitPlacement();
    CPart* disc = AddPiece<C164_A>(*this, model);
    CPart* flange = AddPiece<C164_B>(*this, model);
    LinkDiscAndFlange(disc, flange);
}

void C164::ApplyExtraTransform(CMatrixStack& stack)
{
    // The turn is about z and the shift along z, so their order does not affect the result.
    stack.Rotate(180, 0, 0, 1);
    stack.Translate(0, 0, -0.25f);
}

C164_A::C164_A(CModel* model, CPart* composite) : CDisk(model)
{
    m_attachmentMode = kSlave;
    m_master = composite;
    TakeModelDefaults(model);
    AddHoles(1);
    PlaceHoles();
}

void C164_A::PlaceHoles()
{
    if (!m_holes.empty())
        m_holes[0]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), GetThickness(), 0, 0, 0, 0, 1, 0,
                                 0);
}

C164_B::C164_B(CModel* model, CPart* composite) : CFlange(model)
{
    m_attachmentMode = kSlave;
    MountOn(composite);
    TakeModelDefaults(model);
    AddHoles(2);
    PlaceHoles();
}

void C164_B::PlaceHoles()
{
    CreateDefaultBends();
    const double l = GetLength();
    size_t i = 0;
    // x takes -l/4 and then l/4; the next value, 3l/4, ends the loop. The two holes are thus half
    // the length apart, on opposite sides once the flange is bent round.
    for (double x = -l / 4; x < l / 2 && i < m_holes.size(); x += l / 2)
        m_holes[i++]->BuildContour(this, CTriplet(x, GetHoleRowOffset(), 0), CTriplet(0, 0, 0),
                                   GetThickness(), 0, 0, 0, 0, 1, 0, 0);
}
