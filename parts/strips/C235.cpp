/*
 * Describes a 2.5-inch CNarrowStrip, catalogue index 750, with its hole count and weight left to
 * the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235, CNarrowStrip, kVersionableSchema)

C235::C235(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235::GetCatalogueIndex()
{
    return 750;
}

double C235::GetLength()
{
    return 2.5;
}
