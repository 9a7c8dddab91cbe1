/*
 * Describes a 2.073-inch CWiperArm, catalogue index 887, that adds two bends near its tip to those
 * of the base.
 */
#include "parts/strips/SheetSetUp.h"
#include "parts/strips/WiperArmCatalogue.h"

TV_IMPLEMENT_SERIAL(C533, CWiperArm, kVersionableSchema)

C533::C533(CModel* model) : CWiperArm(model)
{
    SetUpFromModel(model);
}

int C533::GetCatalogueIndex()
{
    return 887;
}

double C533::GetLength()
{
    return 2.073;
}

void C533::CreateDefaultBends()
{
    CWiperArm::CreateDefaultBends();
    // A joggle of the tip.
    InsertFactoryBend(*this, 0, GetLength() / 2 - 0.375, 45);
    // Equal and opposite to the bend before it, at 0.9115 against 0.6615, so the tip ends offset
    // but parallel.
    InsertFactoryBend(*this, 0, GetLength() / 2 - 0.125, -45);
}
