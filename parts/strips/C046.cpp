/*
 * Registers a double angle strip 4.5 long at index 253, with span 2.0, weight 8.0 and hole 4 as
 * reference.
 */
#include "parts/strips/DoubleAngleStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C046, CDoubleAngleStrip, kVersionableSchema)

C046::C046(CModel* model) : CDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C046::GetCatalogueIndex()
{
    return 253;
}

double C046::GetLength()
{
    return 4.5;
}

double C046::GetWeight()
{
    return 8.0;
}

double C046::GetSpan()
{
    return 2.0;
}

CHole* C046::GetReferenceHole()
{
    return FindHole(4);
}
