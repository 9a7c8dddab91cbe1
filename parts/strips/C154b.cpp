/*
 * Three-hole corner bracket whose arms are bent by -90 and 90 degrees after the base's default
 * bends, then shifted half an inch down z.
 */
#include "framework/Matrix.h"
#include "parts/strips/BracketCatalogue.h"

TV_IMPLEMENT_SERIAL(C154b, CCornerAngleBracket, kVersionableSchema)

C154b::C154b(CModel* model) : CCornerAngleBracket(model)
{
    Init(model, 3);
}

int C154b::GetCatalogueIndex()
{
    return 559;
}

void C154b::CreateDefaultBends()
{
    CCornerAngleBracket::CreateDefaultBends();
    InsertArmBends(-90, 90);
}

int C154b::HasExtraTransform()
{
    return 1;
}

void C154b::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, -0.5f);
}
