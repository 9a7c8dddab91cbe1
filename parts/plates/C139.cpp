/*
 * Sets up a corner gusset with its flange bent by -90 degrees.
 */
#include "parts/plates/CornerGussetCatalogue.h"

#include "framework/Matrix.h"

TV_IMPLEMENT_SERIAL(C139, CCornerGusset, kVersionableSchema)

C139::C139(CModel* model) : CCornerGusset(model)
{
    Init(model, kHoleCount);
}

int C139::GetCatalogueIndex()
{
    return 513;
}

void C139::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    InsertFlangeBend(-90);
}

void C139::ApplyExtraTransform(CMatrixStack& stack)
{
    // Rotation and translation do not commute, so keep this order.
    stack.Rotate(-90.0f, 1.0f, 0.0f, 0.0f);
    stack.Translate(1.0f, 0.5f, 0.0f);
}
