/*
 * Ties a screw to its composite part and keeps it without a colour of its own.
 */
#include "framework/VirtualScrew.h"

#include "platform/Archive.h"

TV_IMPLEMENT_SERIAL(CVirtualScrew, CScrew, kVersionableSchema)

CVirtualScrew::CVirtualScrew(CModel* model, CPart* composite) : CScrew(model)
{
    m_master = composite;
}

void CVirtualScrew::Serialize(CArchive& ar)
{
    CScrew::Serialize(ar);
    // Follows the base call, so no colour it loads survives.
    m_colour = kNoColour;
}
