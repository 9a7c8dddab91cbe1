/*
 * Describes a 2.5 by 1.5 flanged plate with 15 holes, two bend lines and a notched outline, on top
 * of CFlangedPlate.
 */
#include "parts/plates/FlangedPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C051b, CFlangedPlate, kVersionableSchema)

C051b::C051b(CModel* model) : CFlangedPlate(model)
{
    SetUpBentPlate(*this, model, 15);
}

int C051b::GetCatalogueIndex()
{
    return 267;
}

double C051b::GetLength()
{
    return 2.5;
}

double C051b::GetWidth()
{
    return 1.5;
}

double C051b::GetThickness()
{
    return 0.024;
}

double C051b::GetWeight()
{
    return 12.0;
}

double C051b::GetEndHoleInset()
{
    return 0.017;
}

CHole* C051b::GetReferenceHole()
{
    // The middle of the 15 holes: seven before it, seven after.
    return HoleOrNull(*this, 7);
}

void C051b::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    const double t = GetThickness();
    // The thickness is subtracted here, where C051 adds it, so a thicker sheet moves the bends
    // inwards: (1.46 - 0.024) / 2 = 0.718.
    InsertBendLine(m_bends.get(), 0, (1.46 - t) / 2, 90);
    InsertBendLine(m_bends.get(), 180, (1.46 - t) / 2, 90);
}

void C051b::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildNotchedOutline(GetThickness(), 1.07375, 0.51875, 0.695, 0.675, 0.72, outline, normals);
}
