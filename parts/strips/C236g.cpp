/*
 * Describes a 5.5-inch CNarrowDoubleAngleStrip, catalogue index 775, which inherits its span where
 * C236b of equal length sets one.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C236g, CNarrowDoubleAngleStrip, kVersionableSchema)

C236g::C236g(CModel* model) : CNarrowDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C236g::GetCatalogueIndex()
{
    return 775;
}

double C236g::GetLength()
{
    return 5.5;
}
