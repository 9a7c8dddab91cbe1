/*
 * Describes a 1.5 inch narrow strip with both ends bent by 45 degrees, symmetrically about its
 * middle.
 */
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(CC331, CNarrowStrip, kVersionableSchema)

CC331::CC331(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int CC331::GetCatalogueIndex()
{
    return 969;
}

double CC331::GetLength()
{
    return 1.5;
}

double CC331::GetWeight()
{
    return 2.0;
}

CHole* CC331::GetReferenceHole()
{
    return FindHole(1);
}

void CC331::CreateDefaultBends()
{
    CNarrowStrip::CreateDefaultBends();
    // Directions 180 and 0 mirror the same distance, so the lines lie 0.53125 plus one thickness
    // apart.
    InsertFactoryBend(*this, 180, (GetThickness() + 0.53125) / 2, 45);
    InsertFactoryBend(*this, 0, (GetThickness() + 0.53125) / 2, 45);
}
