/*
 * Describes a long flanged plate of 5.5 by 1.5 with two right-angle bends on each side of its
 * middle.
 */
#include "parts/plates/FlangedPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C160g, CFlangedPlate, kVersionableSchema)

C160g::C160g(CModel* model) : CFlangedPlate(model)
{
    SetUpBentPlate(*this, model, 33);
}

int C160g::GetCatalogueIndex()
{
    return 565;
}

double C160g::GetLength()
{
    return 5.5;
}

double C160g::GetWidth()
{
    return 1.5;
}

double C160g::GetThickness()
{
    return 0.026;
}

double C160g::GetWeight()
{
    return 20.0;
}

CHole* C160g::GetReferenceHole()
{
    // Index 16 is the middle of 0 to 32.
    return HoleOrNull(*this, 16);
}

void C160g::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    const double t = GetThickness();
    // Half the thickness comes off the inner offset and goes onto the outer: 0.737 and 2.263.
    InsertBendLine(m_bends.get(), 180, 0.75 - t / 2, 90);
    InsertBendLine(m_bends.get(), 180, t / 2 + 2.25, 90);
    InsertBendLine(m_bends.get(), 0, 0.75 - t / 2, 90);
    InsertBendLine(m_bends.get(), 0, t / 2 + 2.25, 90);
}
