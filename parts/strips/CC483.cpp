/*
 * Describes a one-inch narrow strip with a slight bend across its middle.
 */
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(CC483, CNarrowStrip, kVersionableSchema)

CC483::CC483(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int CC483::GetCatalogueIndex()
{
    return 972;
}

double CC483::GetLength()
{
    return 1.0;
}

double CC483::GetWeight()
{
    return 1.5;
}

void CC483::CreateDefaultBends()
{
    CNarrowStrip::CreateDefaultBends();
    // The line passes through the centre, so each half is half an inch and they meet at 22.5
    // degrees.
    InsertFactoryBend(*this, 0, 0, 22.5);
}
