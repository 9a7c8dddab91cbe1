/*
 * Describes a 4.5-inch CNarrowDoubleAngleStrip, index 769, with its own span of 2.0; C236f has the
 * same length but inherits its span.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C236a, CNarrowDoubleAngleStrip, kVersionableSchema)

C236a::C236a(CModel* model) : CNarrowDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C236a::GetCatalogueIndex()
{
    return 769;
}

double C236a::GetLength()
{
    return 4.5;
}

double C236a::GetSpan()
{
    return 2.0;
}
