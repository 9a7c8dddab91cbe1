#pragma once

#include "platform/LinearProbing.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

// A set of addresses by open addressing with linear probing: no allocation per
// entry, and removal shifts the entries after a slot back, so that the table
// never fills with tombstones. For the sets of live objects, which every
// object made or deleted touches: a document of many parts makes tens of
// thousands of them at once.
template <class T> class CPointerSet
{
public:
    bool Insert(const T* p)
    {
        if (!p)
            return false;
        if ((m_count + 1) * 2 > m_slots.size())
            Rehash(m_slots.empty() ? 64 : m_slots.size() * 2);
        size_t i = Home(p);
        while (m_slots[i])
        {
            if (m_slots[i] == p)
                return false;
            i = (i + 1) & m_mask;
        }
        m_slots[i] = p;
        ++m_count;
        return true;
    }

    bool Contains(const T* p) const
    {
        if (!p || m_count == 0)
            return false;
        for (size_t i = Home(p); m_slots[i]; i = (i + 1) & m_mask)
            if (m_slots[i] == p)
                return true;
        return false;
    }

    bool Erase(const T* p)
    {
        if (!p || m_count == 0)
            return false;
        size_t i = Home(p);
        while (m_slots[i] != p)
        {
            if (!m_slots[i])
                return false;
            i = (i + 1) & m_mask;
        }
        m_slots[CloseRemovalGap(m_slots, i, m_mask, Used, [this](const T* q) { return Home(q); })] = nullptr;
        --m_count;
        return true;
    }

    // Room for n entries without growing.
    void Reserve(size_t n)
    {
        if (n * 2 > m_slots.size())
            Rehash(std::bit_ceil(n * 2));
    }

    size_t Size() const { return m_count; }

    // Brings the slot where a search for p starts into the cache.
    void Prefetch(const T* p) const
    {
        if (!m_slots.empty())
            __builtin_prefetch(&m_slots[Home(p)]);
    }

    void Clear()
    {
        m_slots.assign(m_slots.size(), nullptr);
        m_count = 0;
    }

    // The members in slot order, which is nearly their order in memory. An
    // insertion or removal during the walk may move members: collect first.
    struct SSlotAccess
    {
        static const T* const& Held(const T* const& slot) { return slot; }
        static bool Full(const T* slot) { return slot != nullptr; }
    };
    using CIterator = CFullSlotIterator<const std::vector<const T*>, SSlotAccess>;
    CIterator begin() const { return CIterator(&m_slots, 0); }
    CIterator end() const { return CIterator(&m_slots, m_slots.size()); }

private:
    static bool Used(const T* p) { return p != nullptr; }

    // Objects made one after another lie one after another, and a model
    // makes and frees tens of thousands so: their addresses keep their order
    // in the table, a slot per 16 bytes, so that the table is walked in order
    // instead of missed once per object. Objects of 32 bytes and more leave
    // free slots between them, which end a removal's walk. Each stretch of
    // addresses as long as the table starts at a slot of its own, drawn by a
    // multiplicative hash, so that stretches far apart do not share homes.
    size_t Home(const T* p) const
    {
        const auto x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) >> 4;
        const uint64_t start = (x >> std::countr_zero(m_mask + 1)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(x + (start >> 32)) & m_mask;
    }

    void Rehash(size_t size)
    {
        std::vector<const T*> old(size, nullptr);
        old.swap(m_slots);
        m_mask = m_slots.size() - 1;
        for (const T* p : old)
            if (p)
                m_slots[FreeSlotFrom(m_slots, Home(p), m_mask, Used)] = p;
    }

    std::vector<const T*> m_slots;
    size_t m_mask = 0;
    size_t m_count = 0;
};

// The same set under the names of the standard one, for the sets a view keeps
// of the parts it selects, hides or draws through: Select All and Delete
// put every part of a model in one and take each out again, and a set that
// allocates per member walks a node per part in memory far apart.
template <class T> class CAddressSet
{
public:
    using value_type = const T*;
    using const_iterator = typename CPointerSet<T>::CIterator;
    using iterator = const_iterator;

    CAddressSet() = default;
    CAddressSet(std::initializer_list<const T*> members) : CAddressSet(members.begin(), members.end()) {}
    template <class It> CAddressSet(It first, It last)
    {
        if constexpr (std::is_base_of_v<std::forward_iterator_tag,
                                        typename std::iterator_traits<It>::iterator_category>)
            m_set.Reserve(size_t(std::distance(first, last)));
        for (; first != last; ++first)
            m_set.Insert(*first);
    }

    bool insert(const T* p) { return m_set.Insert(p); }
    size_t erase(const T* p) { return m_set.Erase(p) ? 1 : 0; }
    size_t count(const T* p) const { return m_set.Contains(p) ? 1 : 0; }
    bool contains(const T* p) const { return m_set.Contains(p); }
    size_t size() const { return m_set.Size(); }
    bool empty() const { return m_set.Size() == 0; }
    // An emptied set gives its table back: one that held a whole model
    // should not keep its size for the few parts picked next.
    void clear() { *this = CAddressSet(); }
    void reserve(size_t n) { m_set.Reserve(n); }

    const_iterator begin() const { return m_set.begin(); }
    const_iterator end() const { return m_set.end(); }

    friend bool operator==(const CAddressSet& a, const CAddressSet& b)
    {
        if (a.size() != b.size())
            return false;
        for (const T* p : a)
            if (!b.contains(p))
                return false;
        return true;
    }

private:
    CPointerSet<T> m_set;
};
