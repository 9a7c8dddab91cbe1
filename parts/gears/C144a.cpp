/*
 * Gives CDogClutch the catalogue index, jaw boss length and hub boss length of one clutch.
 */
#include "parts/gears/DogClutch.h"

TV_IMPLEMENT_SERIAL(C144a, CDogClutch, kVersionableSchema)

C144a::C144a(CModel* model) : CDogClutch(model)
{
    Init(model, 3);
}

int C144a::GetCatalogueIndex()
{
    return 537;
}

double C144a::GetJawBossLength()
{
    return 0.34375;
}

double C144a::GetHubBossLength()
{
    return 0.265625;
}
