/*
 * Registers a strip 2.0 long, round-holed on one half and slotted on the other.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C055a, CStrip, kVersionableSchema)

C055a::C055a(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C055a::GetCatalogueIndex()
{
    return 284;
}

double C055a::GetLength()
{
    return 2.0;
}

double C055a::GetWeight()
{
    return 4.0;
}

int C055a::GetHoleCount()
{
    return 5;
}

void C055a::PlaceHoles()
{
    PlaceShortSlottedHoles(*this);
}

// Works on the strip passed in; for length 2.0 the round holes fall at -0.75 and -0.25, and the
// slot takes the last three.
void PlaceShortSlottedHoles(CStrip& strip)
{
    int i = 0;
    for (double x = -(strip.GetLength() - 0.5) / 2; x < 0; x += 0.5)
        strip.SetUpHole(i++, x, 0.0);
    strip.SetUpSlot(i, 0.5, 0.5, 2);
}
