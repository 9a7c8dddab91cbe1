/*
 * Describes a triangular plate whose set-up takes the hole count straight from CTriangularPlate,
 * by a qualified call.
 */
#include "parts/plates/TriangularPlateCatalogue.h"

TV_IMPLEMENT_SERIAL(CB865, CTriangularPlate, kVersionableSchema)

CB865::CB865(CModel* model) : CTriangularPlate(model)
{
    Init(model, CTriangularPlate::GetHoleCount());
}

int CB865::GetCatalogueIndex()
{
    return 966;
}

double CB865::GetLength()
{
    return 1.5;
}

double CB865::GetWidth()
{
    return 1.5;
}

double CB865::GetWeight()
{
    return 2.0;
}

void CB865::BuildOutline(COutline& outline, CPointArray& normals)
{
    // Both legs are passed as the size less half an inch, here 1.5 - 0.5 = 1.0.
    BuildGussetOutline(GetLength() - 0.5, GetWidth() - 0.5, 0.75, outline, normals);
}
