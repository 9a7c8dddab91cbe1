/*
 * Describes a 6-inch CNarrowDoubleAngleStrip, index 771, with its own span of 3.0, the same span
 * as the shorter C236b.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C236c, CNarrowDoubleAngleStrip, kVersionableSchema)

C236c::C236c(CModel* model) : CNarrowDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C236c::GetCatalogueIndex()
{
    return 771;
}

double C236c::GetLength()
{
    return 6.0;
}

double C236c::GetSpan()
{
    return 3.0;
}
