/*
 * Describes a 4.5-inch CNarrowDoubleAngleStrip, catalogue index 774, which inherits its span where
 * C236a of equal length sets one.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C236f, CNarrowDoubleAngleStrip, kVersionableSchema)

C236f::C236f(CModel* model) : CNarrowDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C236f::GetCatalogueIndex()
{
    return 774;
}

double C236f::GetLength()
{
    return 4.5;
}
