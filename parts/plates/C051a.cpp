/*
 * Describes a 2.0 by 1.5 flanged plate with 12 holes. Its reference hole is off centre, so it also
 * supplies a transform that makes up the difference.
 */
#include "parts/plates/FlangedPlateCatalogue.h"

#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C051a, CFlangedPlate, kVersionableSchema)

C051a::C051a(CModel* model) : CFlangedPlate(model)
{
    SetUpBentPlate(*this, model, 12);
}

int C051a::GetCatalogueIndex()
{
    return 266;
}

double C051a::GetLength()
{
    return 2.0;
}

double C051a::GetWidth()
{
    return 1.5;
}

double C051a::GetThickness()
{
    return 0.024;
}

double C051a::GetWeight()
{
    return 12.0;
}

CHole* C051a::GetReferenceHole()
{
    // Four half-inch columns leave no hole on the centre line. With three holes to a column, index
    // 4 = 3 + 1 is in the second column, at x = -0.25; ApplyExtraTransform must change with this
    // index.
    return HoleOrNull(*this, 4);
}

void C051a::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    const double t = GetThickness();
    // With t = 0.024 both bends lie at 0.012 + 0.45 = 0.462.
    InsertBendLine(m_bends.get(), 0, t / 2 + 0.45, 90);
    InsertBendLine(m_bends.get(), 180, t / 2 + 0.45, 90);
}

void C051a::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildNotchedOutline(GetThickness(), GetLength() / 2 - 0.15625, 0.50975, 0.448, 0.666, 0.72, outline,
                        normals);
}

int C051a::HasExtraTransform()
{
    return 1;
}

void C051a::ApplyExtraTransform(CMatrixStack& stack)
{
    // Hole 4 lies a quarter inch left of the centre.
    stack.Translate(0.25f, 0.0f, 0.0f);
}
