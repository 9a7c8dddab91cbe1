/*
 * Describes a 5.5-inch CStrip, catalogue index 857, with its own thickness and weight.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C501, CStrip, kVersionableSchema)

C501::C501(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C501::GetCatalogueIndex()
{
    return 857;
}

double C501::GetLength()
{
    return 5.5;
}

double C501::GetThickness()
{
    // 1.626 mm in inches: 1.626 / 25.4.
    return 0.06401574803149605;
}

double C501::GetWeight()
{
    // 30/7.
    return 4.285714285714286;
}
