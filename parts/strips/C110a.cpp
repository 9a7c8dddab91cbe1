/*
 * Rack strip of 6.5 inches; length and tooth count belong together, 78 teeth giving the pitch of
 * 12 per inch.
 */
#include "parts/strips/RackStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C110a, CRackStrip, kVersionableSchema)

C110a::C110a(CModel* model) : CRackStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C110a::GetCatalogueIndex()
{
    return 447;
}

double C110a::GetLength()
{
    return 6.5;
}

int C110a::GetRackTeeth()
{
    return 78;
}

double C110a::GetWeight()
{
    return 10.0;
}
