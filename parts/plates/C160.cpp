/*
 * Describes a flanged plate of 2.5 by 1.5 with two opposite edges bent up.
 */
#include "parts/plates/FlangedPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C160, CFlangedPlate, kVersionableSchema)

C160::C160(CModel* model) : CFlangedPlate(model)
{
    SetUpBentPlate(*this, model, 15);
}

int C160::GetCatalogueIndex()
{
    return 563;
}

double C160::GetLength()
{
    return 2.5;
}

double C160::GetWidth()
{
    return 1.5;
}

double C160::GetThickness()
{
    return 0.022;
}

double C160::GetWeight()
{
    return 10.0;
}

CHole* C160::GetReferenceHole()
{
    // Index 7 is the middle of 0 to 14.
    return HoleOrNull(*this, 7);
}

void C160::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    const double t = GetThickness();
    // Directions 180 and 0 mirror the bends; each offset is 0.011 + 0.25 = 0.261.
    InsertBendLine(m_bends.get(), 180, t / 2 + 0.25, 90);
    InsertBendLine(m_bends.get(), 0, t / 2 + 0.25, 90);
}
