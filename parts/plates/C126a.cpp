/*
 * Sets up a trunnion from the model's defaults, placing round holes before cut-outs and adding no
 * bends here.
 */
#include "parts/plates/BearingCatalogue.h"

TV_IMPLEMENT_SERIAL(C126a, CTrunnion, kVersionableSchema)

C126a::C126a(CModel* model) : CTrunnion(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    C126a::PlaceHoles();
}

void C126a::PlaceHoles()
{
    PlaceRoundHoles();
    BuildCutoutHoles();
}
