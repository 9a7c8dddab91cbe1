/*
 * Describes a 24.5-inch CObtuseAngleGirder, catalogue index 794; everything but index and length
 * comes from the base.
 */
#include "parts/strips/AngleGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C242t, CObtuseAngleGirder, kVersionableSchema)

C242t::C242t(CModel* model) : CObtuseAngleGirder(model)
{
    SetUpFromModel(model);
}

int C242t::GetCatalogueIndex()
{
    return 794;
}

double C242t::GetLength()
{
    return 24.5;
}
