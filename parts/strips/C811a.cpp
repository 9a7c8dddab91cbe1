/*
 * Describes a 2.5 inch narrow strip with two right-angle bends at fixed distances from its middle.
 */
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C811a, CNarrowStrip, kVersionableSchema)

C811a::C811a(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C811a::GetCatalogueIndex()
{
    return 935;
}

double C811a::GetLength()
{
    return 2.5;
}

double C811a::GetWeight()
{
    return 4.0;
}

CHole* C811a::GetReferenceHole()
{
    return FindHole(2);
}

void C811a::CreateDefaultBends()
{
    CNarrowStrip::CreateDefaultBends();
    // The lines are 0.53125 apart whatever the thickness, leaving (2.5 - 0.53125) / 2 = 0.984375
    // beyond each.
    InsertFactoryBend(*this, 180, 0.265625, 90);
    InsertFactoryBend(*this, 0, 0.265625, 90);
}
