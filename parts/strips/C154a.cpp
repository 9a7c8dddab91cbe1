/*
 * Three-hole corner bracket whose arms are bent by 90 and -90 degrees after the base's default
 * bends.
 */
#include "parts/strips/BracketCatalogue.h"

TV_IMPLEMENT_SERIAL(C154a, CCornerAngleBracket, kVersionableSchema)

C154a::C154a(CModel* model) : CCornerAngleBracket(model)
{
    Init(model, 3);
}

int C154a::GetCatalogueIndex()
{
    return 558;
}

void C154a::CreateDefaultBends()
{
    CCornerAngleBracket::CreateDefaultBends();
    InsertArmBends(90, -90);
}
