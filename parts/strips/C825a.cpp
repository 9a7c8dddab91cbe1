/*
 * Describes a 1.5 inch narrow strip stepped by two opposite right-angle bends, with its own end
 * slot length.
 */
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C825a, CNarrowStrip, kVersionableSchema)

C825a::C825a(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C825a::GetCatalogueIndex()
{
    return 939;
}

double C825a::GetLength()
{
    return 1.5;
}

double C825a::GetWeight()
{
    return 2.5;
}

double C825a::GetEndSlotLength()
{
    return 0.1875;
}

CHole* C825a::GetReferenceHole()
{
    return FindHole(1);
}

void C825a::CreateDefaultBends()
{
    CNarrowStrip::CreateDefaultBends();
    // The turns cancel, so the two half-inch ends stay parallel, joined by a half-inch middle
    // section.
    InsertFactoryBend(*this, 0, -0.25, 90);
    InsertFactoryBend(*this, 0, 0.25, -90);
}
