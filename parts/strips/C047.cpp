/*
 * Registers a double angle strip 5.5 long at index 255, with span 3.0, weight about 9.78 and hole
 * 5 as reference.
 */
#include "parts/strips/DoubleAngleStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C047, CDoubleAngleStrip, kVersionableSchema)

C047::C047(CModel* model) : CDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C047::GetCatalogueIndex()
{
    return 255;
}

double C047::GetLength()
{
    return 5.5;
}

double C047::GetWeight()
{
    return 9.777777777777777;
}

double C047::GetSpan()
{
    return 3.0;
}

CHole* C047::GetReferenceHole()
{
    return FindHole(5);
}
