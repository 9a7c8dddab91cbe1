#include "parts/plates/PlasticPlates.h"

#include "parts/plates/TranslucentMaterial.h"

#include <GL/gl.h>

TV_IMPLEMENT_DYNAMIC(CPlasticPlate, CFlexiblePlate)
TV_IMPLEMENT_DYNAMIC(CTransparentPlate, CPlasticPlate)
TV_IMPLEMENT_DYNAMIC(CStripPlate, CFlexiblePlate)

// The body as a flexible plate draws it, blended over what is drawn already;
// depth testing and writes stay as the view set them.
int CTransparentPlate::DrawGeometry(CRenderState& state)
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    CPlasticPlate::DrawGeometry(state);
    glDisable(GL_BLEND);
    return 1;
}

int CTransparentPlate::ApplyMainMaterial(CRenderState& state)
{
    return ApplyTranslucentMaterial(*this, state);
}
