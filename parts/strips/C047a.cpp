/*
 * Registers a double angle strip 6.0 long at index 256, with span 3.0, weight about 10.67 and hole
 * 5 as reference.
 */
#include "parts/strips/DoubleAngleStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C047a, CDoubleAngleStrip, kVersionableSchema)

C047a::C047a(CModel* model) : CDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C047a::GetCatalogueIndex()
{
    return 256;
}

double C047a::GetLength()
{
    return 6.0;
}

double C047a::GetWeight()
{
    return 10.666666666666666;
}

double C047a::GetSpan()
{
    return 3.0;
}

CHole* C047a::GetReferenceHole()
{
    return FindHole(5);
}
