/*
 * Sets up a corner gusset with its flange bent by 90 degrees.
 */
#include "parts/plates/CornerGussetCatalogue.h"

#include "framework/Matrix.h"

TV_IMPLEMENT_SERIAL(C139a, CCornerGusset, kVersionableSchema)

C139a::C139a(CModel* model) : CCornerGusset(model)
{
    Init(model, kHoleCount);
}

int C139a::GetCatalogueIndex()
{
    return 514;
}

void C139a::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    InsertFlangeBend(90);
}

void C139a::ApplyExtraTransform(CMatrixStack& stack)
{
    // Rotation and translation do not commute, so keep this order.
    stack.Translate(1.0f, 0.5f, 0.0f);
    stack.Rotate(90.0f, 1.0f, 0.0f, 0.0f);
}
