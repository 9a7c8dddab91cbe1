/*
 * Draws a hook from a ready-made mesh and gives it one hole. The 0.5 shift passed to DrawSheetMesh
 * equals the hole's y of 0.5, so the two must change together.
 */
#include "parts/plates/HookCatalogue.h"

#include "framework/Hole.h"
#include "meshes/Meshes.h"
#include "parts/plates/SheetMesh.h"

TV_IMPLEMENT_SERIAL(C057a, CUnbendablePart, kVersionableSchema)

C057a::C057a(CModel* model) : CUnbendablePart(model)
{
    Init(model, 1);
}

void C057a::PlaceHoles()
{
    ScientificHookMesh().PrepareEdgeFlags();
    if (CHole* hole = HoleOrNull(*this, 0))
        hole->InitVirtual(this, CTriplet(0, 0.5, 0), CTriplet(0, 0, 90), 0, GetThickness(), 0.125, 0);
}

int C057a::DrawGeometry(CRenderState& state)
{
    return DrawSheetMesh(*this, state, ScientificHookMesh(), [] { glTranslated(0, 0.5, 0); });
}
