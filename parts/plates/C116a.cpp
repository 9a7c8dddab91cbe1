/*
 * Sets up a bearing from the model's defaults, then its placement, with hole 1 as the reference
 * hole.
 */
#include "parts/plates/BearingCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C116a, CBearing, kVersionableSchema)

C116a::C116a(CModel* model) : CBearing(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    InitPlacement();
}

CHole* C116a::GetReferenceHole()
{
    return HoleOrNull(*this, 1);
}
