/*
 * Describes a flanged plate of 3.5 by 5.5 with a right-angle bend on two opposite sides.
 */
#include "parts/plates/FlangedPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C160d, CFlangedPlate, kVersionableSchema)

C160d::C160d(CModel* model) : CFlangedPlate(model)
{
    SetUpBentPlate(*this, model, 77);
}

int C160d::GetCatalogueIndex()
{
    return 564;
}

double C160d::GetLength()
{
    return 3.5;
}

double C160d::GetWidth()
{
    return 5.5;
}

double C160d::GetThickness()
{
    return 0.022;
}

double C160d::GetWeight()
{
    return 51.333333333333336;
}

CHole* C160d::GetReferenceHole()
{
    // Index 38 is the middle of 0 to 76.
    return HoleOrNull(*this, 38);
}

void C160d::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    const double t = GetThickness();
    // Half the thickness is added to the offset: 0.011 + 0.75 = 0.761.
    InsertBendLine(m_bends.get(), 180, t / 2 + 0.75, 90);
    InsertBendLine(m_bends.get(), 0, t / 2 + 0.75, 90);
}
