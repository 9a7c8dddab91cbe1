/*
 * Describes a 12.5-inch CNarrowStrip, catalogue index 764, with its hole count and weight left to
 * the base.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(C235q, CNarrowStrip, kVersionableSchema)

C235q::C235q(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C235q::GetCatalogueIndex()
{
    return 764;
}

double C235q::GetLength()
{
    return 12.5;
}
