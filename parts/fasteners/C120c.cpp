/*
 * Sets up a compression spring, index 477: defaults, then bends, then two holes, added before they
 * are placed.
 */
#include "parts/fasteners/Springs.h"

TV_IMPLEMENT_SERIAL(C120c, CCompressionSpring, kVersionableSchema)

C120c::C120c(CModel* model) : CCompressionSpring(model, 0.083984375)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    CreateDefaultBends();
    AddHoles(2);
    PlaceHoles();
}

int C120c::GetCatalogueIndex()
{
    return 477;
}
