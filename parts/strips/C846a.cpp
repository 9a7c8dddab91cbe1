/*
 * Describes a narrow double angle strip by its index, length and span, leaving the rest to
 * CNarrowDoubleAngleStrip.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C846a, CNarrowDoubleAngleStrip, kVersionableSchema)

C846a::C846a(CModel* model) : CNarrowDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C846a::GetCatalogueIndex()
{
    return 940;
}

double C846a::GetLength()
{
    return 3.5;
}

double C846a::GetSpan()
{
    return 2.0;
}
