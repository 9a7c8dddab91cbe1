/*
 * Describes a one-inch narrow strip that answers 1 for a centre hole and inherits its weight and
 * hole layout.
 */
#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(CC329, CNarrowStrip, kVersionableSchema)

CC329::CC329(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int CC329::GetCatalogueIndex()
{
    return 967;
}

double CC329::GetLength()
{
    return 1.0;
}

int CC329::HasCentreHole()
{
    return 1;
}
