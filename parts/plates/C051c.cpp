/*
 * Describes a 1.5 by 1.0 flanged plate with six holes in a thicker sheet than C051; the outline is
 * the one CFlangedPlate builds.
 */
#include "parts/plates/FlangedPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C051c, CFlangedPlate, kVersionableSchema)

C051c::C051c(CModel* model) : CFlangedPlate(model)
{
    SetUpBentPlate(*this, model, 6);
}

int C051c::GetCatalogueIndex()
{
    return 268;
}

double C051c::GetLength()
{
    return 1.5;
}

double C051c::GetWidth()
{
    return 1.0;
}

double C051c::GetThickness()
{
    return 0.038;
}

double C051c::GetWeight()
{
    return 12.0;
}

CHole* C051c::GetReferenceHole()
{
    return HoleOrNull(*this, 2);
}

void C051c::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    const double t = GetThickness();
    // The 180 line goes in before the 0 line, the other way round from C051. Both have the offset
    // (0.038 + 0.53125) / 2 = 0.284625.
    InsertBendLine(m_bends.get(), 180, (t + 0.53125) / 2, 90);
    InsertBendLine(m_bends.get(), 0, (t + 0.53125) / 2, 90);
}
