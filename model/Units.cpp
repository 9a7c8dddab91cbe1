#include "model/Units.h"

#include "framework/Geometry.h"
#include "model/Unit.h"
#include "platform/ArchiveCollections.h"

#include <unordered_map>
#include <unordered_set>

TV_IMPLEMENT_SERIAL(CUnits, CObject, kVersionableSchema)

CUnits::CUnits() = default;

// The units go with their model. A unit deleted on its own is first taken out
// with RemoveUnit, and whoever deletes it tells the views that may show it.
CUnits::~CUnits() = default;

void CUnits::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        WriteObjects(ar, m_units);
        return;
    }
    m_units.clear();
    ReadOwnedObjects(ar, m_units);
}

CUnit* CUnits::NewUnit(std::u16string_view name)
{
    if (Find(name))
        return nullptr;
    m_units.push_back(std::make_unique<CUnit>(std::u16string(name)));
    return m_units.back().get();
}

CUnit* CUnits::Find(std::u16string_view name) const
{
    for (const auto& unit : m_units)
        if (unit->GetName() == name)
            return unit.get();
    return nullptr;
}

bool CUnits::Rename(CUnit* unit, std::u16string_view name)
{
    if (!unit || Find(name))
        return false;
    unit->SetName(std::u16string(name));
    return true;
}

std::unique_ptr<CUnit> CUnits::RemoveUnit(CUnit* unit)
{
    for (auto it = m_units.begin(); it != m_units.end(); ++it)
        if (it->get() == unit)
        {
            std::unique_ptr<CUnit> removed = std::move(*it);
            m_units.erase(it);
            return removed;
        }
    return nullptr;
}

void CUnits::MergeFrom(CUnits& other)
{
    if (&other == this)
        return;
    m_units.reserve(m_units.size() + other.m_units.size());
    std::unordered_set<std::u16string> taken;
    taken.reserve(m_units.size() + other.m_units.size());
    for (const auto& unit : m_units)
        taken.insert(unit->GetName());
    // Names are only added while merging, so every name of a series up to
    // the last one handed out for a first name is still taken: the next unit
    // of that first name goes on from there instead of from the start.
    std::unordered_map<std::u16string, std::u16string> lastOfSeries;
    // One by one, so that an incoming name is also checked against the units
    // taken over before it: two incoming units never end up sharing a name.
    for (auto& unit : other.m_units)
    {
        const std::u16string first = unit->GetName();
        std::u16string name = first;
        if (taken.count(name))
        {
            if (auto last = lastOfSeries.find(first); last != lastOfSeries.end())
                name = last->second;
            while (taken.count(name))
            {
                std::u16string next = MakeNextName(name);
                // A suffix at the top of the int range has no next number.
                name = next == name ? name + u"_1" : std::move(next);
            }
            lastOfSeries[first] = name;
        }
        taken.insert(name);
        unit->SetName(std::move(name));
        m_units.push_back(std::move(unit));
    }
    other.m_units.clear();
}

void CUnits::ResetMoveFlags()
{
    for (auto& unit : m_units)
        unit->ResetMoveFlags();
}

void CUnits::PassMotionToAll(CView* view, int kind, double amount, int axis, CPart* driving, CUnit* source)
{
    // By index: a unit's move cannot add or remove units.
    for (size_t i = 0; i < m_units.size(); ++i)
        m_units[i]->PassMotion(view, kind, amount, axis, driving, source);
}

bool CUnits::Contains(const CUnit* unit) const
{
    for (const auto& own : m_units)
        if (own.get() == unit)
            return true;
    return false;
}

std::vector<std::unique_ptr<CUnit>>
CUnits::TakeUnitsReferringOutside(const std::function<bool(const CPart*)>& inModel)
{
    std::vector<std::unique_ptr<CUnit>> taken;
    for (auto it = m_units.begin(); it != m_units.end();)
        if (!(*it)->RefersOnlyTo(inModel))
        {
            taken.push_back(std::move(*it));
            it = m_units.erase(it);
        }
        else
            ++it;
    return taken;
}
