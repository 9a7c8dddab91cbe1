/*
 * Defines a 2.5 inch square flat plate, catalogue entry 863, set up from the model with its own
 * hole count.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C511, CFlatPlate, kVersionableSchema)

C511::C511(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C511::GetCatalogueIndex()
{
    return 863;
}

double C511::GetLength()
{
    return 2.5;
}

double C511::GetWidth()
{
    return 2.5;
}

// 1.626 mm.
double C511::GetThickness()
{
    // In inches, 1.626 / 25.4.
    return 0.06401574803149605;
}

double C511::GetWeight()
{
    return 12.0;
}
