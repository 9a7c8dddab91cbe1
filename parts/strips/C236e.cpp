/*
 * Describes a 3.5-inch CNarrowDoubleAngleStrip, catalogue index 773, with its span and hole count
 * left to the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C236e, CNarrowDoubleAngleStrip, kVersionableSchema)

C236e::C236e(CModel* model) : CNarrowDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C236e::GetCatalogueIndex()
{
    return 773;
}

double C236e::GetLength()
{
    return 3.5;
}
