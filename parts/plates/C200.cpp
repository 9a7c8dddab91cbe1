/*
 * Defines a 2.5 inch square flexible plate, catalogue entry 674, with a shallow default curve
 * derived from its length.
 */
#include "parts/plates/FlexiblePlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C200, CFlexiblePlate, kVersionableSchema)

C200::C200(CModel* model) : CFlexiblePlate(model)
{
    SetUpBentPlate(*this, model, GetHoleCount());
}

int C200::GetCatalogueIndex()
{
    return 674;
}

double C200::GetLength()
{
    return 2.5;
}

double C200::GetWidth()
{
    return 2.5;
}

double C200::GetWeight()
{
    return 6.571428571428571;
}

CHole* C200::GetReferenceHole()
{
    return HoleOrNull(*this, 16);
}

void C200::CreateDefaultBends()
{
    // Curved to a radius of 1 11/16 over all but 3/8 of its length.
    CBendPart::CreateDefaultBends();
    const double curved = GetLength() - 0.375;
    // With a length of 2.5, curved is 2.125, so the sheet turns 2.125 / 1.6875 = 1.259 radians,
    // about 72.15 degrees, in steps 0.265625 apart.
    InsertRollingBend(m_bends.get(), 180, curved / 1.6875 * 180.0 / kPlatePi, curved / 8, 4);
}
