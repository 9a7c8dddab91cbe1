/*
 * Shapes a strip as a bell crank by replacing both the hole layout and the outline; the two
 * helpers must agree, or holes would miss the metal.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "framework/Matrix.h"

TV_IMPLEMENT_SERIAL(C127, CStrip, kVersionableSchema)

C127::C127(CModel* model) : CStrip(model)
{
    Init(model, GetHoleCount());
}

int C127::GetCatalogueIndex()
{
    return 488;
}

double C127::GetLength()
{
    return 2.5;
}

double C127::GetThickness()
{
    return 0.032;
}

double C127::GetWeight()
{
    return 6.0;
}

double C127::GetEndSlotLength()
{
    return 0.1875;
}

int C127::HasExtraTransform()
{
    return 1;
}

void C127::PlaceHoles()
{
    PlaceBellCrankHoles(*this, 1);
}

void C127::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildBellCrankOutline(*this, outline, normals);
}

void C127::ApplyExtraTransform(CMatrixStack& stack)
{
    // Shifts the part half an inch along x and y.
    stack.Translate(0.5f, 0.5f, 0);
}
