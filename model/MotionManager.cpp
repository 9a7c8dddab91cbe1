/*
 * Keeps motions in slots numbered like the panel's rows and steps them together on each tick. Tick
 * folds the global speed and direction into one factor, which each CMotion multiplies with its
 * own. The row getters and setters go through GetMotion, which answers null for a bad or empty
 * row. Rows are emptied through ClearRow, which may shorten the array, so loops that clear must
 * allow for a changing size.
 */
#include "model/MotionManager.h"

#include "model/Motion.h"
#include "platform/ArchiveCollections.h"

CMotionManager::CMotionManager() = default;

CMotionManager::~CMotionManager() = default;

void CMotionManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        WriteObjects(ar, m_motions);
        ar << m_speed << m_direction;
        return;
    }
    // Must mirror the order written above. m_paused is left as it was before the load.
    ReadOwnedObjects(ar, m_motions, CObjectLayout::array);
    ReadClamped(ar, m_speed, CMotion::kMinSpeed, CMotion::kMaxGlobalSpeed, "The global motion speed");
    ReadWithin<int32_t>(ar, m_direction, -1, 1, "The global motion direction");
}

bool CMotionManager::Tick(CView* view, CUnits* units)
{
    if (m_paused)
        return false;
    // The global direction multiplies the row's own, so two backward settings give a forward move.
    // Global speed 2 backward is factor -2; a row at speed 3 backward then turns 3 * 0.01 * -1 *
    // -2 = 0.06 degrees.
    const float factor = float(m_direction) * m_speed;
    // Step stands before the || in the loop, so rows after the first one that moved are still
    // stepped.
    bool moved = false;
    // Each row is a pass of its own through the units.
    for (size_t row = 0; row < m_motions.size(); ++row)
        if (CMotion* motion = m_motions[row].get())
            moved = motion->Step(view, factor, units) || moved;
    return moved;
}

void CMotionManager::SetMotion(int row, CUnit* unit)
{
    if (row < 0)
        return;
    const size_t slot = static_cast<size_t>(row);
    // Handled before the array grows, so emptying a row past the end adds no slots.
    if (!unit)
    {
        ClearRow(slot);
        return;
    }
    // Setting row 5 in an array of 2 makes 6 slots, with 2 to 4 left null.
    if (slot >= m_motions.size())
        m_motions.resize(slot + 1);
    // A motion already in the slot is destroyed, and its speed, direction and pause go with it.
    m_motions[slot] = std::make_unique<CMotion>(unit);
}

CMotion* CMotionManager::GetMotion(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_motions.size())
        return nullptr;
    return m_motions[static_cast<size_t>(row)].get();
}

CUnit* CMotionManager::GetMotionUnit(int row) const
{
    const CMotion* motion = GetMotion(row);
    return motion ? motion->GetUnit() : nullptr;
}

float CMotionManager::GetMotionSpeed(int row) const
{
    const CMotion* motion = GetMotion(row);
    // The fallbacks here and in the next two getters equal the initial fields of a new CMotion.
    return motion ? motion->GetSpeed() : 1.0f;
}

int32_t CMotionManager::GetMotionDirection(int row) const
{
    const CMotion* motion = GetMotion(row);
    return motion ? motion->GetDirection() : 1;
}

int32_t CMotionManager::IsMotionPaused(int row) const
{
    const CMotion* motion = GetMotion(row);
    return motion ? motion->IsPaused() : 1;
}

bool CMotionManager::SetMotionSpeed(int row, float speed)
{
    CMotion* motion = GetMotion(row);
    if (motion)
        motion->SetSpeed(speed);
    return motion != nullptr;
}

bool CMotionManager::SetMotionDirection(int row, int32_t direction)
{
    CMotion* motion = GetMotion(row);
    if (motion)
        motion->SetDirection(direction);
    return motion != nullptr;
}

bool CMotionManager::SetMotionPaused(int row, int32_t paused)
{
    CMotion* motion = GetMotion(row);
    if (motion)
        motion->SetPaused(paused);
    return motion != nullptr;
}

void CMotionManager::RemoveMotionsOfUnit(const CUnit* unit)
{
    if (!unit)
        return;
    // Runs backwards because ClearRow can drop several slots at once, and the size is tested again
    // for that reason. If rows 1 and 3 of four match and row 2 is empty, clearing row 3 leaves two
    // slots; index 2 is skipped and row 1 is cleared next.
    for (size_t row = m_motions.size(); row-- > 0;)
        if (row < m_motions.size() && m_motions[row] && m_motions[row]->GetUnit() == unit)
            ClearRow(row);
}

size_t CMotionManager::DropMotionsReferringOutside(const std::function<bool(const CUnit*)>& inModel)
{
    size_t dropped = 0;
    // Same backward walk as in RemoveMotionsOfUnit. Empty slots trimmed along the way are not
    // counted.
    for (size_t row = m_motions.size(); row-- > 0;)
        if (row < m_motions.size() && m_motions[row] && !m_motions[row]->RefersOnlyTo(inModel))
        {
            ClearRow(row);
            ++dropped;
        }
    return dropped;
}

void CMotionManager::ClearRow(size_t row)
{
    if (row >= m_motions.size())
        return;
    // From A, empty, B, clearing row 2 leaves just A, while clearing row 0 keeps three slots so
    // that B stays in row 2.
    m_motions[row].reset();
    // Only clearing the last row trims, so rows keep their panel positions.
    if (row + 1 == m_motions.size())
        while (!m_motions.empty() && !m_motions.back())
            m_motions.pop_back();
}

void CMotionManager::DeleteAll()
{
    // The global speed, direction and pause stay as they are.
    m_motions.clear();
}
