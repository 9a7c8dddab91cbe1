/*
 * Stores only the block's name in its record and passes visibility on to a render state, so hiding
 * a block never changes the block.
 */
#include "model/Block.h"

#include "framework/RenderState.h"
#include "platform/Archive.h"

TV_IMPLEMENT_SERIAL(CBlock, CObjectWithProps, kVersionableSchema)

void CBlock::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_name;
    else
        ar >> m_name;
}

bool CBlock::IsVisible(const CRenderState& state) const
{
    return state.IsBlockVisible(this) != 0;
}

void CBlock::SetVisible(CRenderState& state, bool visible) const
{
    state.ShowBlock(this, visible ? 1 : 0);
}
