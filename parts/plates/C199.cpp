/*
 * Defines a 2.5 inch square flexible plate, catalogue entry 673, that is bent into a U by default.
 */
#include "parts/plates/FlexiblePlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C199, CFlexiblePlate, kVersionableSchema)

C199::C199(CModel* model) : CFlexiblePlate(model)
{
    SetUpBentPlate(*this, model, GetHoleCount());
}

int C199::GetCatalogueIndex()
{
    return 673;
}

double C199::GetLength()
{
    return 2.5;
}

double C199::GetWidth()
{
    return 2.5;
}

double C199::GetWeight()
{
    return 6.571428571428571;
}

CHole* C199::GetReferenceHole()
{
    return HoleOrNull(*this, 16);
}

void C199::CreateDefaultBends()
{
    // A U of radius 9/32: eight lines 0.09375 apart.
    CBendPart::CreateDefaultBends();
    // The angle is arc over radius: 8 * 0.09375 = 0.75, and 0.75 / 0.28125 = 2.667 radians, or
    // 152.79 degrees.
    InsertRollingBend(m_bends.get(), 180, 152.7887453682195, 0.09375, 4);
}
