#pragma once

#include "platform/LinearProbing.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// A map from 32-bit ids to small values by open addressing with linear
// probing. No allocation per entry; removal shifts the later entries of a run
// back, so no tombstones build up. Ids from a counter land two slots apart:
// a model read or deleted whole walks the table in order instead of missing
// the cache once per id, and the free slot after each id ends a removal's
// walk at once (packed side by side they would form one run as long as the
// map, which every removal would walk). Each stretch of ids that would fill
// half the table starts at a slot of its own, drawn by a multiplicative hash,
// so that ids a table's size apart do not share their homes.
// Clearing or destroying it frees one block, however many ids it held.
// Iteration runs in slot order; the subset of std::unordered_map that the
// model uses, with the same meaning. The lowest int32_t marks an empty slot
// and is no key (a counter from 0 never reaches it).
template <class V> class CIntKeyMap
{
public:
    static constexpr int32_t kNoKey = INT32_MIN;

private:
    struct SSlot
    {
        std::pair<int32_t, V> entry{kNoKey, V{}};
        bool Used() const { return entry.first != kNoKey; }
    };
    struct SSlotAccess
    {
        static std::pair<int32_t, V>& Held(SSlot& slot) { return slot.entry; }
        static const std::pair<int32_t, V>& Held(const SSlot& slot) { return slot.entry; }
        static bool Full(const SSlot& slot) { return slot.Used(); }
    };

public:
    using value_type = std::pair<int32_t, V>;

    template <bool Const>
    using CIterator = CFullSlotIterator<std::conditional_t<Const, const std::vector<SSlot>, std::vector<SSlot>>,
                                        SSlotAccess>;
    using iterator = CIterator<false>;
    using const_iterator = CIterator<true>;

    iterator begin() { return iterator(&m_slots, 0); }
    iterator end() { return iterator(&m_slots, m_slots.size()); }
    const_iterator begin() const { return const_iterator(&m_slots, 0); }
    const_iterator end() const { return const_iterator(&m_slots, m_slots.size()); }

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

    void clear()
    {
        std::vector<SSlot>().swap(m_slots);
        m_mask = 0;
        m_shift = 0;
        m_count = 0;
    }

    // Room for n entries without growing.
    void reserve(size_t n)
    {
        if (n * 2 > m_slots.size())
            Rehash(std::bit_ceil(n * 2));
    }

    iterator find(int32_t key)
    {
        const size_t i = Find(key);
        return i == kNone ? end() : iterator(&m_slots, i);
    }
    const_iterator find(int32_t key) const
    {
        const size_t i = Find(key);
        return i == kNone ? end() : const_iterator(&m_slots, i);
    }

    std::pair<iterator, bool> try_emplace(int32_t key, const V& value)
    {
        if (key == kNoKey)
            throw std::out_of_range("an id out of range");
        if (const size_t i = Find(key); i != kNone)
            return {iterator(&m_slots, i), false};
        if ((m_count + 1) * 2 > m_slots.size())
            Rehash(m_slots.empty() ? 64 : m_slots.size() * 2);
        const size_t i = FreeSlotFrom(m_slots, Home(key), m_mask, Used);
        m_slots[i].entry = {key, value};
        ++m_count;
        return {iterator(&m_slots, i), true};
    }

    V& operator[](int32_t key) { return try_emplace(key, V{}).first->second; }

    void erase(const_iterator it)
    {
        const size_t i = it.Slot();
        if (i >= m_slots.size() || !m_slots[i].Used())
            return;
        m_slots[CloseRemovalGap(m_slots, i, m_mask, Used,
                                [this](const SSlot& s) { return Home(s.entry.first); })] = SSlot{};
        --m_count;
    }

    // Brings the slot where a search for the key starts into the cache: a
    // caller that knows which keys it will reach next asks ahead of them.
    void Prefetch(int32_t key) const
    {
        if (!m_slots.empty())
            __builtin_prefetch(&m_slots[Home(key)]);
    }

private:
    static constexpr size_t kNone = ~size_t(0);

    static bool Used(const SSlot& slot) { return slot.Used(); }

    size_t Home(int32_t key) const
    {
        const uint32_t id = static_cast<uint32_t>(key);
        const uint64_t start = uint64_t(id >> m_shift) * 0x9E3779B97F4A7C15ull;
        return (size_t(id) * 2 + static_cast<size_t>(start >> 32)) & m_mask;
    }

    size_t Find(int32_t key) const
    {
        if (m_count == 0 || key == kNoKey)
            return kNone;
        for (size_t i = Home(key); m_slots[i].Used(); i = (i + 1) & m_mask)
            if (m_slots[i].entry.first == key)
                return i;
        return kNone;
    }

    void Rehash(size_t size)
    {
        std::vector<SSlot> old(size);
        old.swap(m_slots);
        m_mask = m_slots.size() - 1;
        // A stretch: the ids that fill half the table two slots apart.
        m_shift = std::countr_zero(m_slots.size()) - 1;
        for (const SSlot& slot : old)
            if (slot.Used())
                m_slots[FreeSlotFrom(m_slots, Home(slot.entry.first), m_mask, Used)] = slot;
    }

    std::vector<SSlot> m_slots;
    size_t m_mask = 0;
    int m_shift = 0;
    size_t m_count = 0;
};
