/*
 * Gives CFlatPlate the size, 5.5 by 2.5, the thickness, weight and catalogue index 313 of this
 * flat plate.
 */
#include "parts/plates/FlatPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C070, CFlatPlate, kVersionableSchema)

C070::C070(CModel* model) : CFlatPlate(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C070::GetCatalogueIndex()
{
    return 313;
}

double C070::GetLength()
{
    return 5.5;
}

double C070::GetWidth()
{
    return 2.5;
}

double C070::GetThickness()
{
    return 0.028;
}

// Equals length times width times 3.52: 5.5 * 2.5 * 3.52 = 48.4.
double C070::GetWeight()
{
    return 48.400000000000006;
}
