/*
 * Sets up a bearing from model defaults, then its end bends, then its placement.
 */
#include "parts/plates/BearingCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(C166, CBearing, kVersionableSchema)

C166::C166(CModel* model) : CBearing(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    C166::CreateDefaultBends();
    InitPlacement();
}

CHole* C166::GetReferenceHole()
{
    return HoleOrNull(*this, 1);
}

void C166::CreateDefaultBends()
{
    // The ends turn back past the right angle and then out again.
    CBendPart::CreateDefaultBends();
    const double d = GetEndBendOffset();
    // Each end turns 30 - 120 = -90 degrees in all. Its outer offset is d + 0.34375 on both sides,
    // though written differently here.
    InsertBendLine(m_bends.get(), 180, d + 0.59375 - 0.25, 30);
    InsertBendLine(m_bends.get(), 180, d, -120);
    InsertBendLine(m_bends.get(), 0, d, -120);
    InsertBendLine(m_bends.get(), 0, d + 0.34375, 30);
}
