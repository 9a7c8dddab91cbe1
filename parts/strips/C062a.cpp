/*
 * Registers a boss-ended strip with the dimensions of C062 but different crank-hole and boss
 * settings.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C062a, CStrip, kVersionableSchema)

C062a::C062a(CModel* model) : CStrip(model)
{
    // The three holes beyond the strip's own count make room for the crank holes.
    SetUpFromModel(model, GetHoleCount() + 3);
}

int C062a::GetCatalogueIndex()
{
    return 298;
}

double C062a::GetLength()
{
    return 1.5;
}

double C062a::GetThickness()
{
    return 0.032;
}

double C062a::GetWeight()
{
    return 4.0;
}

double C062a::GetEndSlotLength()
{
    return 0.1875;
}

int C062a::HasBoss()
{
    return 1;
}

void C062a::PlaceHoles()
{
    PlaceCrankHoles(*this, 0, -0.5, -GetThickness() / 2, 1);
}

int C062a::DrawGeometry(CRenderState& state)
{
    const int drawn = CStrip::DrawGeometry(state);
    // Its position must match the one in PlaceHoles, or the boss and its holes separate.
    DrawStripBoss(*this, state, -0.5, -GetThickness() / 2, 0, 0, 1, 16);
    return drawn;
}
