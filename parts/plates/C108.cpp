/*
 * Sets up the corner gusset with catalogue index 438, leaving its shape to CCornerGusset.
 */
#include "parts/plates/CornerGussetCatalogue.h"

TV_IMPLEMENT_SERIAL(C108, CCornerGusset, kVersionableSchema)

C108::C108(CModel* model) : CCornerGusset(model)
{
    Init(model, kHoleCount);
}

int C108::GetCatalogueIndex()
{
    return 438;
}
