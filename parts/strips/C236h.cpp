/*
 * Describes a 6.5-inch CNarrowDoubleAngleStrip, catalogue index 776, with its span and hole count
 * left to the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C236h, CNarrowDoubleAngleStrip, kVersionableSchema)

C236h::C236h(CModel* model) : CNarrowDoubleAngleStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C236h::GetCatalogueIndex()
{
    return 776;
}

double C236h::GetLength()
{
    return 6.5;
}
