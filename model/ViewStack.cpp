/*
 * Works like a browser's history: a vector of owned cameras and an index to the one shown. Pushing
 * moves the index to the end, while stepping moves it by one and applies that entry to the view,
 * which must outlive this object.
 */
#include "model/ViewStack.h"

#include "framework/CmdUI.h"
#include "model/ViewPoint.h"

#include <string>

CViewStack::CViewStack(CView* view, int capacity) : m_capacity(capacity < 1 ? 1 : capacity), m_view(view) {}

CViewStack::~CViewStack() = default;

void CViewStack::Push(std::unique_ptr<CViewPoint> viewPoint)
{
    if (!viewPoint)
        return;
    // With A B C D and B current, pushing E leaves A B E.
    if (m_current != kNone)
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(m_current) + 1, m_entries.end());
    while (m_entries.size() >= static_cast<size_t>(m_capacity))
        m_entries.erase(m_entries.begin());
    m_entries.push_back(std::move(viewPoint));
    // Taken from the new size, since erasing at the front shifts the indices: at capacity 3, A B C
    // becomes B C D with index 2.
    m_current = m_entries.size() - 1;
}

void CViewStack::PushCurrent()
{
    Push(std::make_unique<CViewPoint>(std::u16string(), m_view));
}

bool CViewStack::Previous()
{
    if (!CanGoPrevious())
        return false;
    --m_current;
    m_entries[m_current]->ApplyToView(m_view);
    return true;
}

bool CViewStack::Next()
{
    if (!CanGoNext())
        return false;
    ++m_current;
    m_entries[m_current]->ApplyToView(m_view);
    return true;
}

bool CViewStack::CanGoPrevious() const
{
    // kNone is the largest size_t, so an empty history would pass the second test alone.
    return m_current != kNone && m_current > 0;
}

bool CViewStack::CanGoNext() const
{
    return m_current != kNone && m_current + 1 < m_entries.size();
}

void CViewStack::UpdatePreviousUI(CCmdUI* ui) const
{
    if (ui)
        ui->Enable(CanGoPrevious());
}

void CViewStack::UpdateNextUI(CCmdUI* ui) const
{
    if (ui)
        ui->Enable(CanGoNext());
}

void CViewStack::TransformAll(const float matrix[16])
{
    for (auto& entry : m_entries)
        entry->TransformBy(matrix);
}

const CViewPoint* CViewStack::GetCurrent() const
{
    return m_current == kNone ? nullptr : m_entries[m_current].get();
}
