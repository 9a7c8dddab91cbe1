/*
 * Makes a 1.5-inch strip with slotted ends that starts out bent, its two bends added after the
 * CStrip defaults.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C125, CStrip, kVersionableSchema)

C125::C125(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C125::GetCatalogueIndex()
{
    return 485;
}

double C125::GetLength()
{
    return 1.5;
}

double C125::GetThickness()
{
    return 0.032;
}

double C125::GetWeight()
{
    return 2.5;
}

double C125::GetEndSlotLength()
{
    return 0.1875;
}

CHole* C125::GetReferenceHole()
{
    return FindHole(1);
}

void C125::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    // Equal and opposite turns a quarter inch either side of centre leave the ends parallel but
    // offset.
    InsertFactoryBend(*this, 0, -0.25, 90);
    InsertFactoryBend(*this, 0, 0.25, -90);
}
