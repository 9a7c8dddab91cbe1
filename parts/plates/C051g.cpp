/*
 * Describes a 2.5 by 1.5 plate with 15 holes; its bends and outline are left to
 * CObtuseFlangedPlate.
 */
#include "parts/plates/FlangedPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C051g, CObtuseFlangedPlate, kVersionableSchema)

C051g::C051g(CModel* model) : CObtuseFlangedPlate(model)
{
    SetUpBentPlate(*this, model, 15);
}

int C051g::GetCatalogueIndex()
{
    return 272;
}

double C051g::GetLength()
{
    return 2.5;
}

double C051g::GetWidth()
{
    return 1.5;
}

double C051g::GetThickness()
{
    return 0.024;
}

double C051g::GetWeight()
{
    return 10.0;
}

double C051g::GetEndSlotLength()
{
    return 0.1875;
}

CHole* C051g::GetReferenceHole()
{
    // The middle of the 15 holes: seven before it, seven after.
    return HoleOrNull(*this, 7);
}
