/*
 * Models a hook as one length of wire shaped by bends. PlaceHoles inserts the default bends before
 * it sets the single hole in the eye, so calling it also touches the bend list. DrawCached passes
 * the wire to DrawWireChain, and DrawGeometry draws wire and returns 1.
 */
#include "parts/plates/HookCatalogue.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"
#include "parts/plates/Wire.h"

TV_IMPLEMENT_SERIAL(C057, CBendPart, kVersionableSchema)

C057::C057(CModel* model) : CBendPart(model)
{
    // Without a model only the base part is built, with no hole and no bends added here.
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(1);
    // Comes after AddHoles, because PlaceHoles quietly skips a hole that does not exist.
    C057::PlaceHoles();
    InitPlacement();
}

CHole* C057::GetReferenceHole()
{
    return HoleOrNull(*this, 0);
}

void C057::ApplyExtraTransform(CMatrixStack& stack)
{
    // Turning and shifting do not commute, so swapping these two calls would put the hook
    // elsewhere.
    stack.Rotate(-135, 0, 0, 1);
    stack.Translate(0, -0.25f, 0);
}

void C057::CreateDefaultBends()
{
    // The eye, a twist out of the plane, and the hook's curve.
    CBendPart::CreateDefaultBends();
    // Read after the base call, so the bends go into whatever list that call leaves in m_bends.
    CBends* bends = m_bends.get();
    InsertSoftBend(bends, 0.45, 0, 0, -270, 0.14726215563702155, 0, 2, 4);
    InsertSoftBend(bends, 0.875, 0, 0, 45, 0.03125, 90, 0, 0);
    InsertSoftBend(bends, 1.0, 0, 0, 40, 0.03125, -90, 0, 0);
    InsertSoftBend(bends, 1.1, 0, 0, 0, 0.03125, -60, 0, 0);
    InsertSoftBend(bends, 1.75, 0, 0, 225, 0.1111111111111111, 0, 4, 8);
}

void C057::PlaceHoles()
{
    CreateDefaultBends();
    if (CHole* hole = HoleOrNull(*this, 0))
        hole->InitVirtual(this, CTriplet(0.078125, 0, -0.140625), CTriplet(90, 0, 0), 0, 0.072, 0, 0);
}

int C057::DrawCached(CRenderState& state)
{
    return DrawWireChain(*this, state, true, true);
}

int C057::DrawGeometry(CRenderState& state)
{
    DrawWire(*this, state, 0.036, 2.5, 12);
    return 1;
}
