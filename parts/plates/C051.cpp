/*
 * Describes a 3.5 by 1.5 flanged plate with 21 holes, two bend lines and a notched outline; what
 * is not overridden here comes from CFlangedPlate.
 */
#include "parts/plates/FlangedPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C051, CFlangedPlate, kVersionableSchema)

C051::C051(CModel* model) : CFlangedPlate(model)
{
    SetUpBentPlate(*this, model, 21);
}

int C051::GetCatalogueIndex()
{
    return 265;
}

double C051::GetLength()
{
    return 3.5;
}

double C051::GetWidth()
{
    return 1.5;
}

double C051::GetThickness()
{
    return 0.024;
}

double C051::GetWeight()
{
    return 12.0;
}

double C051::GetEndSlotLength()
{
    return 0.09375;
}

double C051::GetEndHoleInset()
{
    return 0.03125;
}

CHole* C051::GetReferenceHole()
{
    // Index 10 is the middle of the 21 holes, with ten before it and ten after.
    return HoleOrNull(*this, 10);
}

void C051::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    const double t = GetThickness();
    // One offset serves both directions, so the bends stay symmetrical: (0.024 + 2.375) / 2 =
    // 1.1995.
    InsertBendLine(m_bends.get(), 0, (t + 2.375) / 2, 90);
    InsertBendLine(m_bends.get(), 180, (t + 2.375) / 2, 90);
}

void C051::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildNotchedOutline(GetThickness(), 1.53125, 0.515625, 1.15625, 0.665, 0.71875, outline, normals);
}
