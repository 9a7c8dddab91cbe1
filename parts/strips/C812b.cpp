/*
 * Describes a 1.5 inch narrow strip with one right-angle bend off its middle.
 */
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C812b, CNarrowStrip, kVersionableSchema)

C812b::C812b(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C812b::GetCatalogueIndex()
{
    return 936;
}

double C812b::GetLength()
{
    return 1.5;
}

double C812b::GetWeight()
{
    return 2.0;
}

void C812b::CreateDefaultBends()
{
    CNarrowStrip::CreateDefaultBends();
    // The negative distance puts the line on the -x side, half a thickness beyond a quarter inch.
    InsertFactoryBend(*this, 0, -0.25 - GetThickness() / 2, 90);
}
