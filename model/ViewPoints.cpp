/*
 * Keeps cameras in a map that owns them, keyed by name. Saving copies from the view into an entry;
 * applying copies an entry into the view and then records the result in the history.
 */
#include "model/ViewPoints.h"

#include "model/ViewPoint.h"
#include "model/ViewStack.h"
#include "platform/ArchiveCollections.h"

TV_IMPLEMENT_SERIAL(CViewPoints, CObject, kVersionableSchema)

CViewPoints::CViewPoints() = default;

CViewPoints::~CViewPoints() = default;

void CViewPoints::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        WriteObjectMap(ar, m_viewPoints);
        return;
    }
    m_viewPoints.clear();
    ReadOwnedObjectMap(ar, m_viewPoints);
}

bool CViewPoints::Save(const std::u16string& name, CView* view)
{
    // An existing entry is overwritten in place, so pointers obtained from Find stay valid; Delete
    // ends them.
    if (CViewPoint* existing = Find(name))
    {
        existing->CopyFromView(view);
        return false;
    }
    m_viewPoints[name] = std::make_unique<CViewPoint>(name, view);
    return true;
}

bool CViewPoints::Apply(std::u16string_view name, CView* view, CViewStack* history)
{
    CViewPoint* viewPoint = Find(name);
    if (!viewPoint)
        return false;
    viewPoint->ApplyToView(view);
    // Pushed after the camera is applied, because the new entry is read back from the view. Being
    // an unnamed copy, it survives a later change or deletion of the named viewpoint.
    if (history)
        history->Push(std::make_unique<CViewPoint>(std::u16string(), view));
    return true;
}

bool CViewPoints::Delete(std::u16string_view name)
{
    return m_viewPoints.erase(std::u16string(name)) != 0;
}

CViewPoint* CViewPoints::Find(std::u16string_view name) const
{
    auto it = m_viewPoints.find(std::u16string(name));
    return it == m_viewPoints.end() ? nullptr : it->second.get();
}

std::vector<std::u16string> CViewPoints::GetNames() const
{
    std::vector<std::u16string> names;
    names.reserve(m_viewPoints.size());
    // Map order compares UTF-16 code units, so "B" comes before "a".
    for (const auto& entry : m_viewPoints)
        names.push_back(entry.first);
    return names;
}

void CViewPoints::TransformAll(const float matrix[16])
{
    for (auto& entry : m_viewPoints)
        entry.second->TransformBy(matrix);
}
