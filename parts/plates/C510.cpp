/*
 * Defines a 5.5 by 2.5 inch flat plate, catalogue entry 862, set up from the model with its own
 * hole count.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C510, CFlatPlate, kVersionableSchema)

C510::C510(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C510::GetCatalogueIndex()
{
    return 862;
}

double C510::GetLength()
{
    return 5.5;
}

double C510::GetWidth()
{
    return 2.5;
}

// 1.626 mm.
double C510::GetThickness()
{
    // In inches, 1.626 / 25.4.
    return 0.06401574803149605;
}

double C510::GetWeight()
{
    return 25.0;
}
