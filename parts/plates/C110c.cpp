/*
 * Gives a sheet-mesh part two virtual holes, one unit either side of its origin, and draws it from
 * one strip mesh. PlaceHoles also prepares that mesh's edge flags.
 */
#include "parts/plates/RackSpringSeatCatalogue.h"

#include "framework/Hole.h"
#include "meshes/Meshes.h"
#include "parts/plates/SheetMesh.h"

TV_IMPLEMENT_SERIAL(C110c, CBendablePart, kVersionableSchema)

C110c::C110c(CModel* model) : CBendablePart(model)
{
    Init(model, 2);
}

void C110c::PlaceHoles()
{
    // Index 0 lands at x = 1.0 and index 1 at x = -1.0.
    for (size_t i = 0; i < 2; ++i)
        if (CHole* hole = HoleOrNull(*this, i))
            hole->InitVirtual(this, CTriplet(i == 0 ? 1.0 : -1.0, 0, 0), CTriplet(0, 0, 0), 0, GetThickness(),
                              0, 0);
    PlasticRackStripMesh().PrepareEdgeFlags();
}

int C110c::DrawGeometry(CRenderState& state)
{
    return DrawSheetMesh(*this, state, PlasticRackStripMesh(), [] {});
}
