/*
 * Registers a strip 5.0 long with round holes and slots alternating along it.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C055b, CStrip, kVersionableSchema)

C055b::C055b(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C055b::GetCatalogueIndex()
{
    return 285;
}

double C055b::GetLength()
{
    return 5.0;
}

double C055b::GetWeight()
{
    return 9.0;
}

int C055b::GetHoleCount()
{
    return 13;
}

void C055b::PlaceHoles()
{
    int i = 0;
    // Four round holes, then three slots between them using three holes each, make the 13 in
    // GetHoleCount.
    for (double x = -2.25; x <= 2.25 + 1e-5; x += 1.5)
        SetUpHole(i++, x, 0.0);
    for (double x = -1.5; x <= 1.50001; x += 1.5)
        i = SetUpSlot(i, x, 0.5, 2);
}
