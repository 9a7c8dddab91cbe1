/*
 * Builds a crank strip with a boss, its hole count raised by three at construction; holes and boss
 * share one depth, half a thickness below zero.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C062b, CStrip, kVersionableSchema)

C062b::C062b(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount() + 3);
}

int C062b::GetCatalogueIndex()
{
    return 300;
}

double C062b::GetLength()
{
    return 1.5;
}

double C062b::GetThickness()
{
    return 0.032;
}

double C062b::GetWeight()
{
    return 5.5;
}

double C062b::GetEndSlotLength()
{
    return 0.1875;
}

int C062b::HasBoss()
{
    return 1;
}

void C062b::PlaceHoles()
{
    PlaceCrankHoles(*this, 1, 0, -GetThickness() / 2, 0);
}

int C062b::DrawGeometry(CRenderState& state)
{
    const int drawn = CStrip::DrawGeometry(state);
    // The boss sits at -0.016, matching PlaceHoles, and leaves the returned result untouched.
    DrawStripBoss(*this, state, 0, -GetThickness() / 2, 0, 0, 1, 0);
    return drawn;
}
