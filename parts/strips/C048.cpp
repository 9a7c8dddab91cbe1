/*
 * Registers a double angle strip 2.5 long at index 257, with hole 2 as reference and no span set
 * here.
 */
#include "parts/strips/DoubleAngleStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C048, CDoubleAngleStrip, kVersionableSchema)

C048::C048(CModel* model) : CDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C048::GetCatalogueIndex()
{
    return 257;
}

double C048::GetLength()
{
    return 2.5;
}

double C048::GetWeight()
{
    return 4.0;
}

CHole* C048::GetReferenceHole()
{
    return FindHole(2);
}
