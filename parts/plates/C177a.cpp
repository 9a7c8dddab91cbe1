/*
 * Gives a sheet-mesh part three virtual holes in a row and draws it from a mesh that must be
 * turned and shifted to match them.
 */
#include "parts/plates/RackSpringSeatCatalogue.h"

#include "framework/Hole.h"
#include "meshes/Meshes.h"
#include "parts/plates/SheetMesh.h"

TV_IMPLEMENT_SERIAL(C177a, CBendablePart, kVersionableSchema)

C177a::C177a(CModel* model) : CBendablePart(model)
{
    Init(model, 3);
}

void C177a::PlaceHoles()
{
    size_t i = 0;
    for (double x = -0.5; x <= 0.5; x += 0.5)
        if (CHole* hole = HoleOrNull(*this, i++))
            hole->InitVirtual(this, CTriplet(x, 0, 0), CTriplet(0, 0, 0), 0, GetThickness(), 0, 0);
    FlexibleSeatMesh().PrepareEdgeFlags();
}

int C177a::DrawGeometry(CRenderState& state)
{
    const double t = GetThickness();
    return DrawSheetMesh(*this, state, FlexibleSeatMesh(),
                         [t]
                         {
                             // OpenGL applies the last call first, so the mesh origin moves to (0,
                             // -0.5, -t / 2) and then turns to (0.5, 0, -t / 2).
                             glRotated(90, 0, 0, 1);
                             glTranslated(0, -0.5, 0);
                             glTranslated(0, 0, -t / 2);
                         });
}
