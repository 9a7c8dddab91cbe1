/*
 * Describes a 1.5-inch CWiperArm, catalogue index 886, that keeps the default bends of its base.
 */
#include "parts/strips/WiperArmCatalogue.h"

TV_IMPLEMENT_SERIAL(C532, CWiperArm, kVersionableSchema)

C532::C532(CModel* model) : CWiperArm(model)
{
    SetUpFromModel(model);
}

int C532::GetCatalogueIndex()
{
    return 886;
}

double C532::GetLength()
{
    return 1.5;
}
