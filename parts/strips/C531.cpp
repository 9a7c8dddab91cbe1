/*
 * Describes a 1-inch CWiperArm, catalogue index 885, that keeps the default bends of its base.
 */
#include "parts/strips/WiperArmCatalogue.h"

TV_IMPLEMENT_SERIAL(C531, CWiperArm, kVersionableSchema)

C531::C531(CModel* model) : CWiperArm(model)
{
    SetUpFromModel(model);
}

int C531::GetCatalogueIndex()
{
    return 885;
}

double C531::GetLength()
{
    return 1.0;
}
