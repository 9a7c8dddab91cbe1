/*
 * Registers a strip 1.5 long with slotted ends and a boss near one end.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C062, CStrip, kVersionableSchema)

C062::C062(CModel* model) : CStrip(model)
{
    // The three holes beyond the strip's own count make room for the crank holes.
    SetUpFromModel(model, GetHoleCount() + 3);
}

int C062::GetCatalogueIndex()
{
    return 296;
}

double C062::GetLength()
{
    return 1.5;
}

double C062::GetThickness()
{
    return 0.032;
}

double C062::GetWeight()
{
    return 4.0;
}

double C062::GetEndSlotLength()
{
    return 0.1875;
}

int C062::HasBoss()
{
    return 1;
}

void C062::PlaceHoles()
{
    PlaceCrankHoles(*this, 0, -0.5, -GetThickness() / 2, 0);
}

int C062::DrawGeometry(CRenderState& state)
{
    const int drawn = CStrip::DrawGeometry(state);
    // The boss uses the same -0.5 and half-thickness offset as PlaceCrankHoles; change them
    // together.
    DrawStripBoss(*this, state, -0.5, -GetThickness() / 2, 0, 0, 1, 0);
    return drawn;
}
