/*
 * Describes a one-inch narrow strip folded at a right angle across its middle.
 */
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(CC330, CNarrowStrip, kVersionableSchema)

CC330::CC330(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int CC330::GetCatalogueIndex()
{
    return 968;
}

double CC330::GetLength()
{
    return 1.0;
}

double CC330::GetWeight()
{
    return 1.5;
}

void CC330::CreateDefaultBends()
{
    CNarrowStrip::CreateDefaultBends();
    // Distance 0 puts the line through the centre, leaving half an inch each side.
    InsertFactoryBend(*this, 0, 0, 90);
}
