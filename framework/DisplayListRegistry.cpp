/*
 * Keeps an entry for each display list id and decides when a list may be deleted and when a
 * restored part may go on using one. A counter stamps each registration, so a reused id can be
 * told from its earlier use. Hold and Release pair up through these stamps: the last release turns
 * a list into a candidate, and FreeUnused checks the candidates again before deleting. During a
 * restore, a scope object puts a registry and a snapshot time into two file globals, which
 * KeepRestoredLists reads.
 */
#include "framework/DisplayListRegistry.h"

#include <algorithm>

namespace
{

const CDisplayListRegistry* g_restoring = nullptr;
uint64_t g_restoringTakenAt = 0;

} // namespace

void CDisplayListRegistry::Add(uint32_t list, int32_t partId)
{
    // The clock moves before the stamp is stored: with the clock at 5, a snapshot is taken at 5
    // and the next list gets 6, which fails the test stamp <= 5. Adding a known id again also
    // resets its snapshot count to 0.
    if (list != 0)
        m_entries[list] = SEntry{partId, ++m_clock, 0};
}

void CDisplayListRegistry::Forget(uint32_t list)
{
    m_entries.erase(list);
}

bool CDisplayListRegistry::IsLiveListOf(uint32_t list, int32_t partId, uint64_t takenAt) const
{
    auto it = m_entries.find(list);
    return it != m_entries.end() && it->second.partId == partId && it->second.stamp <= takenAt;
}

std::vector<CDisplayListRegistry::SHeld> CDisplayListRegistry::Hold(const std::vector<uint32_t>& lists)
{
    std::vector<SHeld> held;
    held.reserve(lists.size());
    for (uint32_t list : lists)
    {
        auto it = m_entries.find(list);
        if (it == m_entries.end())
            continue;
        ++it->second.snapshots;
        held.push_back({list, it->second.stamp});
    }
    return held;
}

void CDisplayListRegistry::Release(const std::vector<SHeld>& held)
{
    for (const SHeld& h : held)
    {
        auto it = m_entries.find(h.list);
        // A list freed and compiled again since is another registration.
        if (it == m_entries.end() || it->second.stamp != h.stamp || it->second.snapshots == 0)
            continue;
        if (--it->second.snapshots == 0)
            m_candidates.push_back(h.list);
    }
}

size_t CDisplayListRegistry::FreeUnused(const std::unordered_set<uint32_t>& live)
{
    std::vector<uint32_t> unused;
    for (uint32_t list : m_candidates)
    {
        auto it = m_entries.find(list);
        // A candidate may have been forgotten or held by another snapshot since its release, so
        // both are checked again here. A live list is skipped and leaves the candidates too; it
        // returns when a later snapshot releases it.
        if (it != m_entries.end() && it->second.snapshots == 0 && !live.count(list))
            unused.push_back(list);
    }
    m_candidates.clear();
    // A list held and released twice since the last call is a candidate twice, but the deleter
    // must get its id once.
    std::sort(unused.begin(), unused.end());
    unused.erase(std::unique(unused.begin(), unused.end()), unused.end());
    Free(unused);
    return unused.size();
}

size_t CDisplayListRegistry::FreeAll()
{
    // The ids are copied out first because Free erases from the map.
    std::vector<uint32_t> all;
    all.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        all.push_back(entry.first);
    std::sort(all.begin(), all.end());
    m_candidates.clear();
    m_shared.Clear();
    Free(all);
    return all.size();
}

uint32_t CDisplayListRegistry::GetSnapshotCount(uint32_t list) const
{
    auto it = m_entries.find(list);
    return it == m_entries.end() ? 0 : it->second.snapshots;
}

void CDisplayListRegistry::Free(std::vector<uint32_t>& lists)
{
    if (lists.empty())
        return;
    for (uint32_t list : lists)
        m_entries.erase(list);
    if (m_deleter)
        m_deleter(lists);
}

void CDisplayListRegistry::KeepRestoredLists(int32_t* lists, size_t count, int32_t partId)
{
    if (!g_restoring)
        return;
    for (size_t i = 0; i < count; ++i)
        if (lists[i] != 0 && !g_restoring->IsLiveListOf(uint32_t(lists[i]), partId, g_restoringTakenAt))
            lists[i] = 0;
}

CDisplayListRegistry::CRestoreScope::CRestoreScope(const CDisplayListRegistry* registry, uint64_t takenAt)
    : m_previous(g_restoring), m_previousTakenAt(g_restoringTakenAt)
{
    g_restoring = registry;
    g_restoringTakenAt = takenAt;
}

CDisplayListRegistry::CRestoreScope::~CRestoreScope()
{
    // Putting the previous values back lets restore scopes nest, provided they end in reverse
    // order.
    g_restoring = m_previous;
    g_restoringTakenAt = m_previousTakenAt;
}
