/*
 * Makes a two-inch strip with slotted ends that starts out bent, its two bends added after the
 * CStrip defaults.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C124, CStrip, kVersionableSchema)

C124::C124(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C124::GetCatalogueIndex()
{
    return 484;
}

double C124::GetLength()
{
    return 2.0;
}

double C124::GetThickness()
{
    return 0.032;
}

double C124::GetWeight()
{
    return 3.0;
}

double C124::GetEndSlotLength()
{
    return 0.1875;
}

CHole* C124::GetReferenceHole()
{
    return FindHole(1);
}

void C124::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    // Equal and opposite turns half an inch either side of centre leave the ends parallel but
    // offset.
    InsertFactoryBend(*this, 0, -0.5, 90);
    InsertFactoryBend(*this, 0, 0.5, -90);
}
