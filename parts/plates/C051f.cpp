/*
 * Describes a 2.5 by 2.5 flanged plate with 25 holes, two bend lines and a notched outline.
 */
#include "parts/plates/FlangedPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C051f, CFlangedPlate, kVersionableSchema)

C051f::C051f(CModel* model) : CFlangedPlate(model)
{
    SetUpBentPlate(*this, model, 25);
}

int C051f::GetCatalogueIndex()
{
    return 271;
}

double C051f::GetLength()
{
    return 2.5;
}

double C051f::GetWidth()
{
    return 2.5;
}

double C051f::GetThickness()
{
    return 0.024;
}

double C051f::GetWeight()
{
    return 20.0;
}

double C051f::GetEndHoleInset()
{
    return 0.04;
}

CHole* C051f::GetReferenceHole()
{
    // The middle of the 25 holes: twelve before it, twelve after.
    return HoleOrNull(*this, 12);
}

void C051f::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    const double t = GetThickness();
    // (1.44 - 0.024) / 2 = 0.708 for both bends.
    InsertBendLine(m_bends.get(), 0, (1.44 - t) / 2, 90);
    InsertBendLine(m_bends.get(), 180, (1.44 - t) / 2, 90);
}

void C051f::BuildOutline(COutline& outline, CPointArray& normals)
{
    // The third, fifth and sixth arguments are those of C051b plus 0.5, half of the extra inch of
    // width.
    BuildNotchedOutline(GetThickness(), 1.06375, 1.01875, 0.695, 1.175, 1.22, outline, normals);
}
