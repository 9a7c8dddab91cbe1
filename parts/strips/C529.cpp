/*
 * Describes a 2-inch CStrip, catalogue index 883, with its own thickness but an inherited weight.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C529, CStrip, kVersionableSchema)

C529::C529(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C529::GetCatalogueIndex()
{
    return 883;
}

double C529::GetLength()
{
    return 2.0;
}

double C529::GetThickness()
{
    // 0.711 mm in inches.
    return 0.027992125984251968;
}
