/*
 * Describes a 1.5-inch CStrip, catalogue index 859, with the same 1.626 mm thickness as C501.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C503, CStrip, kVersionableSchema)

C503::C503(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C503::GetCatalogueIndex()
{
    return 859;
}

double C503::GetLength()
{
    return 1.5;
}

double C503::GetThickness()
{
    return 0.06401574803149605;
}

double C503::GetWeight()
{
    // 12/7.
    return 1.7142857142857142;
}
