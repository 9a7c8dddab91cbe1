/*
 * Registers a double angle strip 4.5 long at index 259, with hole 4 as reference and no span set
 * here.
 */
#include "parts/strips/DoubleAngleStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C048b, CDoubleAngleStrip, kVersionableSchema)

C048b::C048b(CModel* model) : CDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C048b::GetCatalogueIndex()
{
    return 259;
}

double C048b::GetLength()
{
    return 4.5;
}

double C048b::GetWeight()
{
    return 8.5;
}

CHole* C048b::GetReferenceHole()
{
    return FindHole(4);
}
