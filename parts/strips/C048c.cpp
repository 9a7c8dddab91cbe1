/*
 * Registers a double angle strip 5.5 long at index 260, with hole 5 as reference and no span set
 * here.
 */
#include "parts/strips/DoubleAngleStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C048c, CDoubleAngleStrip, kVersionableSchema)

C048c::C048c(CModel* model) : CDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C048c::GetCatalogueIndex()
{
    return 260;
}

double C048c::GetLength()
{
    return 5.5;
}

double C048c::GetWeight()
{
    return 13.0;
}

CHole* C048c::GetReferenceHole()
{
    return FindHole(5);
}
