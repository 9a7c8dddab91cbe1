/*
 * Describes a 4.5 by 2.5 flanged plate with 45 holes; its bends and outline are left to
 * CFlangedPlate.
 */
#include "parts/plates/FlangedPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C053, CFlangedPlate, kVersionableSchema)

C053::C053(CModel* model) : CFlangedPlate(model)
{
    SetUpBentPlate(*this, model, 45);
}

int C053::GetCatalogueIndex()
{
    return 280;
}

double C053::GetLength()
{
    return 4.5;
}

double C053::GetWidth()
{
    return 2.5;
}

double C053::GetWeight()
{
    return 30.6;
}

double C053::GetEndSlotLength()
{
    return 0.09375;
}

CHole* C053::GetReferenceHole()
{
    // The middle of the 45 holes: 22 before it, 22 after.
    return HoleOrNull(*this, 22);
}
