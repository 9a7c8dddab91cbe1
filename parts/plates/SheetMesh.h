#pragma once

#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "framework/Part.h"
#include "parts/plates/PlateParts.h"

#include <GL/gl.h>

// What the mesh-drawn sheet parts share.

// The part's mesh in the frame that `place` sets up (the mesh scales itself
// to inches), in the main colour, two-sided, then its holes.
template <class TPlace> int DrawSheetMesh(CPart& part, CRenderState& state, CMesh& mesh, TPlace&& place)
{
    glPushMatrix();
    place();
    mesh.Draw(part, state, 1, 1);
    glPopMatrix();
    part.DrawHoles(state);
    return 1;
}

// Turns the part's matrix by the product that `compose` multiplies onto it
// on the right: an older document's frame of the part brought to this one.
template <class TCompose> void ReframePart(CPart& part, TCompose&& compose)
{
    float m[16];
    part.GetMatrix(m);
    CMatrixStack stack;
    stack.LoadMatrix(m);
    compose(stack);
    stack.Get(m);
    part.SetMatrix(m);
}
