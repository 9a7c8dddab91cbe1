#pragma once

#include "framework/SharedGeometry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The display lists compiled for one document's parts, by list id, with the id
// of the part that owns each and when it was compiled. Undo snapshots carry
// the list ids of their parts; a list freed since (a colour or bend change) may
// have been handed out again, to another part or to the same part with a new
// look, so a restored part keeps a list only when it is still that part's and
// was compiled before the snapshot was taken. The registry also counts the
// snapshots that hold each list, so that a list that only dropped snapshots
// knew can be freed.
class CDisplayListRegistry
{
public:
    // Frees lists in the document's screen context (the document knows how to
    // make it current); without a deleter the ids are only forgotten.
    using CDeleter = std::function<void(const std::vector<uint32_t>& lists)>;

    // A list that a snapshot holds, as it was registered then.
    struct SHeld
    {
        uint32_t list;
        uint64_t stamp;
    };

    CDisplayListRegistry() = default;
    CDisplayListRegistry(const CDisplayListRegistry&) = delete;
    CDisplayListRegistry& operator=(const CDisplayListRegistry&) = delete;

    void SetDeleter(CDeleter deleter) { m_deleter = std::move(deleter); }

    // The owner recorded for the lists of the shared geometry: no part's.
    static constexpr int32_t kSharedOwner = INT32_MIN;

    // ---- parts ----
    // A part compiled a list (0 is no list and is ignored).
    void Add(uint32_t list, int32_t partId);
    // A part freed a list itself.
    void Forget(uint32_t list);

    // ---- snapshots ----
    // The moment a snapshot is taken; lists compiled later are not its.
    uint64_t Now() const { return m_clock; }
    // Whether the list is the part's and older than a snapshot taken at `takenAt`.
    bool IsLiveListOf(uint32_t list, int32_t partId, uint64_t takenAt) const;
    // A snapshot holds the registered lists among these (others are ignored).
    std::vector<SHeld> Hold(const std::vector<uint32_t>& lists);
    // The snapshot went: the lists that nothing else held are kept as
    // candidates for FreeUnused.
    void Release(const std::vector<SHeld>& held);
    // Frees the candidates that no snapshot holds and that are not among the
    // lists the live model uses; answers how many went.
    size_t FreeUnused(const std::unordered_set<uint32_t>& live);
    bool HasCandidates() const { return !m_candidates.empty(); }
    // Frees every list (the document closes), the shared geometry's too.
    size_t FreeAll();

    // The geometry that identical parts share; its lists are registered here
    // as kSharedOwner's.
    CSharedGeometryCache& GetSharedGeometry() { return m_shared; }

    size_t GetCount() const { return m_entries.size(); }
    bool Contains(uint32_t list) const { return m_entries.count(list) != 0; }
    uint32_t GetSnapshotCount(uint32_t list) const;

    // While an undo snapshot is read: parts clear the list ids that are not
    // theirs any more, so that they compile them again. Nothing happens
    // outside a restore. Only the user-interface thread reads snapshots.
    static void KeepRestoredLists(int32_t* lists, size_t count, int32_t partId);

    class CRestoreScope
    {
    public:
        CRestoreScope(const CDisplayListRegistry* registry, uint64_t takenAt);
        ~CRestoreScope();
        CRestoreScope(const CRestoreScope&) = delete;
        CRestoreScope& operator=(const CRestoreScope&) = delete;

    private:
        const CDisplayListRegistry* m_previous;
        uint64_t m_previousTakenAt;
    };

private:
    struct SEntry
    {
        int32_t partId;
        uint64_t stamp;
        uint32_t snapshots;
    };

    void Free(std::vector<uint32_t>& lists);

    std::unordered_map<uint32_t, SEntry> m_entries;
    std::vector<uint32_t> m_candidates;
    uint64_t m_clock = 0;
    CDeleter m_deleter;
    CSharedGeometryCache m_shared;
};
