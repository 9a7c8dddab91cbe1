#pragma once

class CPart;
class CRenderState;

// The see-through material of transparent plates and lamp glasses: the
// part's colour (white in the white mode) at alpha 0.7, lit on front faces
// only in the lit modes. Answers whether faces are drawn: not when the part
// is drawn as an outline or the view marks it transparent.
int ApplyTranslucentMaterial(CPart& part, CRenderState& state);
