/*
 * Describes a 2.5-inch CStrip, catalogue index 858, with its own weight and the same 1.626 mm
 * thickness as C501.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C502, CStrip, kVersionableSchema)

C502::C502(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C502::GetCatalogueIndex()
{
    return 858;
}

double C502::GetLength()
{
    return 2.5;
}

double C502::GetThickness()
{
    return 0.06401574803149605;
}

double C502::GetWeight()
{
    return 2.0;
}
