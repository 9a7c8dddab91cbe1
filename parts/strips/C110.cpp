/*
 * Rack strip of 3.5 inches; length and tooth count belong together, 42 teeth giving 12 per inch.
 */
#include "parts/strips/RackStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C110, CRackStrip, kVersionableSchema)

C110::C110(CModel* model) : CRackStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C110::GetCatalogueIndex()
{
    return 446;
}

double C110::GetLength()
{
    return 3.5;
}

int C110::GetRackTeeth()
{
    return 42;
}

double C110::GetWeight()
{
    return 5.0;
}
