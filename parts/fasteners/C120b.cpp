/*
 * Sets up a compression spring, index 476: defaults, then bends, then two holes, added before they
 * are placed.
 */
#include "parts/fasteners/Springs.h"

TV_IMPLEMENT_SERIAL(C120b, CCompressionSpring, kVersionableSchema)

C120b::C120b(CModel* model) : CCompressionSpring(model, 0.07552083333333333)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    CreateDefaultBends();
    AddHoles(2);
    PlaceHoles();
}

int C120b::GetCatalogueIndex()
{
    return 476;
}
