/*
 * Registers a strip 5.5 long with five round holes and two long slots.
 */
#include "parts/strips/StripCatalogue.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C055, CStrip, kVersionableSchema)

C055::C055(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C055::GetCatalogueIndex()
{
    return 283;
}

double C055::GetLength()
{
    return 5.5;
}

int C055::GetHoleCount()
{
    return 15;
}

void C055::PlaceHoles()
{
    // Round holes only where the slots leave room; then the two slots.
    int i = 0;
    // Of the positions from -2.5 to 2.5, just 0, ±2 and ±2.5 pass the test; five holes per slot
    // bring the total to 15.
    for (double x = -(GetLength() - 0.5) / 2; x <= (GetLength() - 0.5) / 2; x += 0.5)
        if (std::fabs(x) < 0.5 || std::fabs(x) > 1.5)
            SetUpHole(i++, x, 0.0);
    i = SetUpSlot(i, -1.0, 1.0, 4);
    SetUpSlot(i, 1.0, 1.0, 4);
}
