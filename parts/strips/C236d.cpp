/*
 * Describes a 2.5-inch CNarrowDoubleAngleStrip, catalogue index 772, with its span and hole count
 * left to the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C236d, CNarrowDoubleAngleStrip, kVersionableSchema)

C236d::C236d(CModel* model) : CNarrowDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C236d::GetCatalogueIndex()
{
    return 772;
}

double C236d::GetLength()
{
    return 2.5;
}
