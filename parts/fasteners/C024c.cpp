/*
 * A wheel disc with seven holes, which the inherited PlaceHoles lays out once they exist.
 */
#include "parts/fasteners/BushWheels.h"

TV_IMPLEMENT_SERIAL(C024c, CWheelDisc, kVersionableSchema)

C024c::C024c(CModel* model) : CWheelDisc(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(7);
    PlaceHoles();
}

int C024c::GetCatalogueIndex()
{
    return 106;
}
