#include "framework/SelectorOwner.h"

#include "framework/Geometry.h"
#include "platform/ArchiveCollections.h"

TV_IMPLEMENT_SERIAL(CSelectorOwner, CSelectableObject, kVersionableSchema)

CSelectorOwner::~CSelectorOwner()
{
    DeleteSelectors();
}

void CSelectorOwner::Serialize(CArchive& ar)
{
    if (ar.IsFileArchive())
        return;
    if (ar.IsStoring())
    {
        WriteObjects(ar, m_selectors);
        ar << m_lastPoint.x << m_lastPoint.y << m_dragged;
        return;
    }
    DeleteSelectors();
    ReadOwnedObjects(ar, m_selectors);
    ar >> m_lastPoint.x >> m_lastPoint.y >> m_dragged;
}

void CSelectorOwner::ToggleActiveSelector(CView*) {}

void CSelectorOwner::DrawSelectors(CView*) {}

void CSelectorOwner::OnSelectorCommand(CView*, int, uint32_t) {}

void CSelectorOwner::CreateSelectors(CView*)
{
    DeleteSelectors();
}

int CSelectorOwner::OnMouseDown(CView*, uint32_t, int, int)
{
    return 0;
}

int CSelectorOwner::OnMouseMove(CView*, uint32_t, int, int)
{
    return 0;
}

int CSelectorOwner::OnMouseUp(CView*, uint32_t, int, int)
{
    return 0;
}

void CSelectorOwner::DeleteSelectors()
{
    m_selectors.clear();
}

int CSelectorOwner::RenderSelectors(CRenderState&, CView*)
{
    return 0;
}

void CSelectorOwner::EnableSelectors(CView*) {}

void CSelectorOwner::GetSelectorFrame(CView*, float out[16])
{
    SetIdentityF(out);
}
