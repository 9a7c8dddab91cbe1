/*
 * Registers a double angle strip 2.0 long at index 262, with the centre hole switched on and hole
 * 4 as reference.
 */
#include "parts/strips/DoubleAngleStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C048e, CDoubleAngleStrip, kVersionableSchema)

C048e::C048e(CModel* model) : CDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C048e::GetCatalogueIndex()
{
    return 262;
}

double C048e::GetLength()
{
    return 2.0;
}

double C048e::GetWeight()
{
    return 3.0;
}

int C048e::HasCentreHole()
{
    return 1;
}

CHole* C048e::GetReferenceHole()
{
    return FindHole(4);
}
