/*
 * Registers a double angle strip 6.5 long at index 261, with hole 6 as reference and no span set
 * here.
 */
#include "parts/strips/DoubleAngleStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C048d, CDoubleAngleStrip, kVersionableSchema)

C048d::C048d(CModel* model) : CDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C048d::GetCatalogueIndex()
{
    return 261;
}

double C048d::GetLength()
{
    return 6.5;
}

double C048d::GetWeight()
{
    return 16.0;
}

CHole* C048d::GetReferenceHole()
{
    return FindHole(6);
}
