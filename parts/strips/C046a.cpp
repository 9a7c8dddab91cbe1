/*
 * Registers a double angle strip 3.5 long at index 254, with span 2.0, weight about 6.36 and hole
 * 3 as reference.
 */
#include "parts/strips/DoubleAngleStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C046a, CDoubleAngleStrip, kVersionableSchema)

C046a::C046a(CModel* model) : CDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C046a::GetCatalogueIndex()
{
    return 254;
}

double C046a::GetLength()
{
    return 3.5;
}

double C046a::GetWeight()
{
    return 6.363636363636363;
}

double C046a::GetSpan()
{
    return 2.0;
}

CHole* C046a::GetReferenceHole()
{
    return FindHole(3);
}
