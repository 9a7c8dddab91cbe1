/*
 * Describes a dog clutch with a 0.25 jaw boss and a longer hub boss, 0.328125.
 */
#include "parts/gears/DogClutch.h"

TV_IMPLEMENT_SERIAL(C144b, CDogClutch, kVersionableSchema)

C144b::C144b(CModel* model) : CDogClutch(model)
{
    Init(model, 3);
}

int C144b::GetCatalogueIndex()
{
    return 538;
}

double C144b::GetJawBossLength()
{
    return 0.25;
}

double C144b::GetHubBossLength()
{
    return 0.328125;
}
