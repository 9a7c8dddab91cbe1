/*
 * Makes a single ball, drawn as a plain sphere without the base class's drawing, which leaves its
 * positioning to the host it is mounted on.
 */
#include "parts/composite/BallRace.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C168d, CUnbendablePart, kVersionableSchema)

C168d::C168d(CModel* model) : CUnbendablePart(model)
{
    if (model)
        TakeModelDefaults(model);
}

int C168d::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    // The thickness serves as the ball's diameter.
    if (ApplyMainMaterial(state))
        DrawSphere(GetThickness() / 2, 16, 16);
    return 1;
}

int C168d::MountOn(CPart* host)
{
    const int index = host ? host->GetCatalogueIndex() : -1;
    // The wheel flange, both races and the socket coupling seat balls.
    if (index != 512 && index != 601 && index != 602 && index != 605)
        return 0;
    host->PlaceCompanion(this);
    return 1;
}
