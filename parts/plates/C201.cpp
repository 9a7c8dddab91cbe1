/*
 * Defines a 2.5 inch square triangular plate, catalogue entry 675, that keeps the base class's
 * hole count but has a gusset outline.
 */
#include "parts/plates/TriangularPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(C201, CTriangularPlate, kVersionableSchema)

C201::C201(CModel* model) : CTriangularPlate(model)
{
    Init(model, CTriangularPlate::GetHoleCount());
}

int C201::GetCatalogueIndex()
{
    return 675;
}

double C201::GetLength()
{
    return 2.5;
}

double C201::GetWidth()
{
    return 2.5;
}

double C201::GetWeight()
{
    return 3.0;
}

void C201::BuildOutline(COutline& outline, CPointArray& normals)
{
    // Both size arguments come to 2.5 - 0.75 = 1.75.
    BuildGussetOutline(GetLength() - 0.75, GetWidth() - 0.75, 1.5, outline, normals);
}
