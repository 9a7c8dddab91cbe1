/*
 * Draws a loaded hook from a ready-made mesh. Its callback is empty and adds no shift, so the
 * single hole at y = 0.58 has to suit the mesh as it stands.
 */
#include "parts/plates/HookCatalogue.h"

#include "framework/Hole.h"
#include "meshes/Meshes.h"
#include "parts/plates/SheetMesh.h"

TV_IMPLEMENT_SERIAL(C057b_2, CUnbendablePart, kVersionableSchema)

C057b_2::C057b_2(CModel* model) : CUnbendablePart(model)
{
    Init(model, 1);
}

void C057b_2::PlaceHoles()
{
    LoadedHookMesh().PrepareEdgeFlags();
    if (CHole* hole = HoleOrNull(*this, 0))
        hole->InitVirtual(this, CTriplet(0, 0.58, 0), CTriplet(0, 0, 0), 0, 0.067, 0, 0);
}

int C057b_2::DrawGeometry(CRenderState& state)
{
    return DrawSheetMesh(*this, state, LoadedHookMesh(), [] {});
}
