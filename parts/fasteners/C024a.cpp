/*
 * A wheel disc with nine holes, which the inherited PlaceHoles lays out once they exist.
 */
#include "parts/fasteners/BushWheels.h"

TV_IMPLEMENT_SERIAL(C024a, CWheelDisc, kVersionableSchema)

C024a::C024a(CModel* model) : CWheelDisc(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(9);
    PlaceHoles();
}

int C024a::GetCatalogueIndex()
{
    return 103;
}
