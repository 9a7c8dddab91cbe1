/*
 * Shapes a strip as a bell crank with a boss, replacing hole layout and outline together and
 * drawing the boss after the plate.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "framework/Matrix.h"

TV_IMPLEMENT_SERIAL(C128, CStrip, kVersionableSchema)

C128::C128(CModel* model) : CStrip(model)
{
    Init(model, GetHoleCount() + 3);
}

int C128::GetCatalogueIndex()
{
    return 489;
}

double C128::GetLength()
{
    return 2.5;
}

double C128::GetThickness()
{
    return 0.032;
}

double C128::GetWeight()
{
    return 8.0;
}

double C128::GetEndSlotLength()
{
    return 0.1875;
}

int C128::HasBoss()
{
    return 1;
}

int C128::HasExtraTransform()
{
    return 1;
}

// The corner hole lies under the boss.
void C128::PlaceHoles()
{
    PlaceBellCrankHoles(*this, 0);
    // The boss holes need the three extras from the constructor: eight in all leaves five for the
    // crank itself.
    if (GetHoles().size() >= 8)
        PlaceBossHoles(CTriplet(0, 0, -GetThickness() / 2), 0.375, 0.1875, 0.125, 45, 1, 0.0815, 0);
}

void C128::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildBellCrankOutline(*this, outline, normals);
}

int C128::DrawGeometry(CRenderState& state)
{
    const int drawn = CStrip::DrawGeometry(state);
    // Uses the depth of the boss holes, -0.016, so the two stay together.
    DrawStripBoss(*this, state, 0, -GetThickness() / 2, -45, 0, 1, 0);
    return drawn;
}

void C128::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0.5f, 0.5f, 0);
}
