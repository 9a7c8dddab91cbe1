#include "parts/plates/BearingCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C126, CTrunnion, kVersionableSchema)

C126::C126(CModel* model) : CTrunnion(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // Made here and on Reset Bending only, so that the user's bends survive
    // loading, pasting and undo.
    C126::CreateDefaultBends();
    C126::PlaceHoles();
    InitPlacement();
}

CHole* C126::GetReferenceHole()
{
    return HoleOrNull(*this, 2);
}

void C126::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    InsertBendLine(m_bends.get(), 270, 0.25 - GetThickness() / 2, 90);
}

void C126::PlaceHoles()
{
    PlaceRoundHoles();
    BuildCutoutHoles();
}
