#pragma once

#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/Screw.h"
#include "model/Model.h"

#include <cstddef>
#include <cstdint>

// A large model's parts and holes lie far apart in memory, and a walk over
// them (a store, the checks and the placing of holes after a load) that
// waited for each in turn would spend most of its time waiting. The parts
// ahead are fetched while one is visited, in stages that each read only what
// an earlier stage fetched some parts before, so that no stage waits: the
// list entry, the part's first line (its class), the part's fields, its list
// of holes, the holes themselves.
class CPartsAhead
{
public:
    CPartsAhead(const CModel::CPartList& parts, bool withLists) : m_end(parts.end()), m_withLists(withLists)
    {
        m_entry = m_part = m_fields = m_holeList = m_holes = m_occupants = parts.begin();
        Advance(m_occupants, kOccupantsAhead);
        m_holes = m_occupants;
        Advance(m_holes, kHolesAhead - kOccupantsAhead);
        m_holeList = m_holes;
        Advance(m_holeList, kHoleListAhead - kHolesAhead);
        m_fields = m_holeList;
        Advance(m_fields, kFieldsAhead - kHoleListAhead);
        m_part = m_fields;
        Advance(m_part, kPartAhead - kFieldsAhead);
        m_entry = m_part;
        Advance(m_entry, kEntryAhead - kPartAhead);
    }

    // Once for every part of the list, before it is visited.
    void Next()
    {
        // The entry reached now was fetched by the call before.
        if (m_entry != m_end && ++m_entry != m_end)
            __builtin_prefetch(&*m_entry);
        // The class and the store record come first in a part.
        if (m_part != m_end)
            __builtin_prefetch(m_part++->get());
        if (m_fields != m_end)
        {
            // Every field of the part and of what its class adds is read
            // (stored, checked, placed); its table of display lists only by
            // an undo snapshot.
            CPart* part = m_fields++->get();
            const auto* first = reinterpret_cast<const char*>(part);
            const auto* end = first + part->GetRuntimeClass()->m_objectSize;
            const auto* lists = reinterpret_cast<const char*>(part->GetDisplayLists());
            const auto* afterLists = lists + CPart::kDisplayListCount * sizeof(int32_t);
            if (m_withLists || lists < first || afterLists > end)
                Fetch(first, size_t(end - first));
            else
            {
                Fetch(first, size_t(lists - first));
                Fetch(afterLists, size_t(end - afterLists));
            }
        }
        if (m_holeList != m_end)
        {
            CPart* part = m_holeList++->get();
            const CHoleList& holes = part->GetHoles();
            Fetch(holes.data(), holes.size() * sizeof(holes[0]));
            // A screw names the holes it passes through as well.
            if (part->IsScrew())
            {
                const CScrew::CHoleRefs& through = static_cast<const CScrew*>(part)->GetThroughHoles();
                Fetch(through.data(), through.size() * sizeof(through[0]));
            }
        }
        if (m_holes != m_end)
            for (const auto& hole : m_holes++->get()->GetHoles())
            {
                // What is read of a hole: its class, its occupant and its
                // slot offset, and in an undo snapshot its id, which comes
                // last.
                const auto* first = reinterpret_cast<const char*>(hole.get());
                const auto* offset = static_cast<const char*>(hole->GetSlotOffsetAddress());
                __builtin_prefetch(first);
                __builtin_prefetch(first + 2 * sizeof(void*));
                __builtin_prefetch(offset);
                __builtin_prefetch(offset + CHole::kSlotOffsetBytes - 1);
                if (m_withLists)
                    __builtin_prefetch(first + sizeof(CHole) - 1);
            }
        if (m_occupants != m_end)
        {
            // What a reference to another object reads of it: its store
            // record, in its first line.
            CPart* part = m_occupants++->get();
            for (const auto& hole : part->GetHoles())
                if (const CPart* occupant = hole->GetOccupant())
                    __builtin_prefetch(occupant);
            if (part->IsScrew())
                for (const CHole* hole : static_cast<const CScrew*>(part)->GetThroughHoles())
                    __builtin_prefetch(hole);
        }
    }

private:
    static constexpr int kEntryAhead = 28;
    static constexpr int kPartAhead = 24;
    static constexpr int kFieldsAhead = 20;
    static constexpr int kHoleListAhead = 16;
    static constexpr int kHolesAhead = 12;
    static constexpr int kOccupantsAhead = 8;
    static constexpr size_t kLine = 64;

    void Advance(CModel::CPartList::const_iterator& it, int steps)
    {
        for (; steps > 0 && it != m_end; --steps)
            ++it;
    }

    static void Fetch(const void* start, size_t bytes)
    {
        const auto* p = static_cast<const char*>(start);
        for (size_t at = 0; at < bytes; at += kLine)
            __builtin_prefetch(p + at);
    }

    CModel::CPartList::const_iterator m_end;
    CModel::CPartList::const_iterator m_entry;
    CModel::CPartList::const_iterator m_part;
    CModel::CPartList::const_iterator m_fields;
    CModel::CPartList::const_iterator m_holeList;
    CModel::CPartList::const_iterator m_holes;
    CModel::CPartList::const_iterator m_occupants;
    bool m_withLists;
};
