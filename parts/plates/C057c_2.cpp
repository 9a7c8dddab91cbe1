/*
 * Draws a small loaded hook from a ready-made mesh. Its callback is empty and adds no shift, so
 * the single hole at y = 0.5354 has to suit the mesh as it stands.
 */
#include "parts/plates/HookCatalogue.h"

#include "framework/Hole.h"
#include "meshes/Meshes.h"
#include "parts/plates/SheetMesh.h"

TV_IMPLEMENT_SERIAL(C057c_2, CUnbendablePart, kVersionableSchema)

C057c_2::C057c_2(CModel* model) : CUnbendablePart(model)
{
    Init(model, 1);
}

void C057c_2::PlaceHoles()
{
    SmallLoadedHookMesh().PrepareEdgeFlags();
    if (CHole* hole = HoleOrNull(*this, 0))
        hole->InitVirtual(this, CTriplet(0, 0.5354, 0), CTriplet(0, 0, 0), 0, 0.189, 0, 0);
}

int C057c_2::DrawGeometry(CRenderState& state)
{
    return DrawSheetMesh(*this, state, SmallLoadedHookMesh(), [] {});
}
