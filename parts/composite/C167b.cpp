/*
 * Builds a flanged ring: a disc with eight rim holes and a large opening, linked to a flange with
 * sixteen holes. Each piece mounts on the composite and takes the model's defaults before it adds
 * and places its holes.
 */
#include "parts/composite/C167b.h"

#include "framework/Hole.h"
#include "parts/composite/CompositePieces.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(C167b, CCircularPart, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C167b_A, CDisk, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C167b_B, CFlange, kVersionableSchema)

C167b::C167b(CModel* model) : CCircularPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    CPart* disc = AddPiece<C167b_A>(*this, model);
    CPart* flange = AddPiece<C167b_B>(*this, model);
    LinkDiscAndFlange(disc, flange);
}

C167b_A::C167b_A(CModel* model, CPart* composite) : CDisk(model)
{
    m_attachmentMode = kSlave;
    MountOn(composite);
    TakeModelDefaults(model);
    AddHoles(9);
    PlaceHoles();
}

void C167b_A::PlaceHoles()
{
    // All or nothing: with fewer than nine holes none is placed, as the indices below are fixed.
    if (m_holes.size() < 9)
        return;
    const double t = GetThickness();
    for (int k = 0; k < 8; ++k)
    {
        // Hole k sits at 45k degrees on a circle of radius 4.5; k = 1 gives about (3.182, 3.182).
        // The circle lies between the opening's 3.875 and the rim's 4.9375.
        const double a = 45.0 * k * std::numbers::pi / 180;
        m_holes[k]->BuildContour(this, CTriplet(4.5 * std::cos(a), 4.5 * std::sin(a), 0), CTriplet(0, 0, 0),
                                 t, 0, 0, 0, 0, 1, 0, 0);
    }
    // The opening that makes the disc a ring: cut, not a joint.
    m_holes[8]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 3.875, 0, 32, 0);
}

C167b_B::C167b_B(CModel* model, CPart* composite) : CFlange(model)
{
    m_attachmentMode = kSlave;
    MountOn(composite);
    TakeModelDefaults(model);
    AddHoles(16);
    PlaceHoles();
}

void C167b_B::PlaceHoles()
{
    CreateDefaultBends();
    const double y = GetHoleRowOffset();
    for (int p = 0; p < 16 && p < int(m_holes.size()); ++p)
        m_holes[p]->BuildContour(this, CTriplet(GetHoleX(p, 16), y, 0), CTriplet(0, 0, 0), GetThickness(), 0,
                                 0, 0, 0, 1, 0, 0);
}
