#include "model/Unit.h"

#include "framework/Part.h"
#include "platform/ArchiveCollections.h"

#include <algorithm>

TV_IMPLEMENT_SERIAL(CUnit, CSelectorOwner, kVersionableSchema)

namespace
{

bool Contains(const std::vector<CPart*>& parts, const CPart* part)
{
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

void Erase(std::vector<CPart*>& parts, const CPart* part)
{
    parts.erase(std::remove(parts.begin(), parts.end(), part), parts.end());
}

} // namespace

CUnit::CUnit() = default;

CUnit::CUnit(std::u16string name) : m_name(std::move(name)) {}

// The parts are only referred to: after a failed read they may be gone already.
CUnit::~CUnit() = default;

void CUnit::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        WriteObjects(ar, m_masters);
        WriteObjects(ar, m_stops);
        ar << m_name;
        ar.WriteObject(m_pivot);
        ar << m_arrowMask;
        return;
    }
    m_masters.clear();
    m_stops.clear();
    ClearMovedParts();
    ReadObjectRefs(ar, m_masters);
    ReadObjectRefs(ar, m_stops);
    ar >> m_name;
    m_pivot = ar.ReadObjectAs<CPart>();
    ar >> m_arrowMask;
    // Units of old files stored no arrows at all: they offer every one.
    if (m_arrowMask == 0)
        m_arrowMask = kAllArrows;
}

bool CUnit::AddMaster(CPart* part)
{
    if (!part || IsMaster(part))
        return false;
    m_masters.push_back(part);
    return true;
}

bool CUnit::AddStop(CPart* part, bool direct)
{
    if (!part)
        return false;
    if (!direct)
        return part->AddToUnit(this) != 0;
    if (IsStop(part) || IsMaster(part))
        return false;
    m_stops.push_back(part);
    return true;
}

bool CUnit::AddMovedPart(CPart* part)
{
    if (!part || IsStop(part) || !m_movedLookup.insert(part).second)
        return false;
    m_movedParts.push_back(part);
    return true;
}

void CUnit::ClearMovedParts()
{
    m_movedParts.clear();
    m_movedLookup.clear();
    m_driveParts.clear();
}

bool CUnit::RemoveListEntry(int list, size_t n)
{
    std::vector<CPart*>* parts = list == kMasterList ? &m_masters : list == kStopList ? &m_stops : nullptr;
    if (!parts || n >= parts->size())
        return false;
    parts->erase(parts->begin() + static_cast<std::ptrdiff_t>(n));
    return true;
}

bool CUnit::RemovePart(const CPart* part)
{
    Erase(m_masters, part);
    Erase(m_stops, part);
    // The moved set and the drive list are rebuilt at the next move, but must
    // not keep a part that is going away until then.
    if (m_movedLookup.erase(part) != 0)
        Erase(m_movedParts, part);
    Erase(m_driveParts, part);
    return (part && part == m_pivot) || m_masters.empty();
}

bool CUnit::IsMaster(const CPart* part) const
{
    return part && Contains(m_masters, part);
}

bool CUnit::IsStop(const CPart* part) const
{
    return part && Contains(m_stops, part);
}

int CUnit::GetMotionAxis(int kind) const
{
    const int firstBit = kind == kRotation ? 3 : 0;
    for (int axis : {2, 0, 1})
        if (m_arrowMask & (1 << (firstBit + axis)))
            return axis;
    return -1;
}

bool CUnit::IsMovedInPass(int kind) const
{
    return (kind == 0 || kind == 1) && m_movedInPass[kind] != 0;
}

void CUnit::SetMovedInPass(int kind)
{
    if (kind == 0 || kind == 1)
        m_movedInPass[kind] = 1;
}

void CUnit::ResetMoveFlags()
{
    m_movedInPass[0] = 0;
    m_movedInPass[1] = 0;
}

bool CUnit::RefersOnlyTo(const std::function<bool(const CPart*)>& inModel) const
{
    for (const CPart* part : m_masters)
        if (!inModel(part))
            return false;
    for (const CPart* part : m_stops)
        if (!inModel(part))
            return false;
    return !m_pivot || inModel(m_pivot);
}
