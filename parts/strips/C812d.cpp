/*
 * Describes a 1.5 inch narrow strip with one 45 degree bend off its middle.
 */
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C812d, CNarrowStrip, kVersionableSchema)

C812d::C812d(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C812d::GetCatalogueIndex()
{
    return 937;
}

double C812d::GetLength()
{
    return 1.5;
}

double C812d::GetWeight()
{
    return 2.0;
}

void C812d::CreateDefaultBends()
{
    CNarrowStrip::CreateDefaultBends();
    // Half the thickness is added to the quarter inch, so the line moves outwards with a thicker
    // sheet.
    InsertFactoryBend(*this, 0, -0.25 - GetThickness() / 2, 45);
}
