/*
 * Registers a double angle strip 3.5 long at index 258, with hole 3 as reference and no span set
 * here.
 */
#include "parts/strips/DoubleAngleStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C048a, CDoubleAngleStrip, kVersionableSchema)

C048a::C048a(CModel* model) : CDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C048a::GetCatalogueIndex()
{
    return 258;
}

double C048a::GetLength()
{
    return 3.5;
}

double C048a::GetWeight()
{
    return 6.363636363636363;
}

CHole* C048a::GetReferenceHole()
{
    return FindHole(3);
}
