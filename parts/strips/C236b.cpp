/*
 * Describes a 5.5-inch CNarrowDoubleAngleStrip, index 770, with its own span of 3.0; C236g has the
 * same length but inherits its span.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C236b, CNarrowDoubleAngleStrip, kVersionableSchema)

C236b::C236b(CModel* model) : CNarrowDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C236b::GetCatalogueIndex()
{
    return 770;
}

double C236b::GetLength()
{
    return 5.5;
}

double C236b::GetSpan()
{
    return 3.0;
}
