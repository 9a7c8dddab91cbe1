#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>

// The steps that every table of ours by open addressing with linear probing
// shares. A table is a power-of-two vector of slots; `used(slot)` tells a
// full slot and `home(slot)` the slot its entry hashes to.

// The first free slot from the entry's home on.
template <class Table, class Used>
size_t FreeSlotFrom(const Table& table, size_t home, size_t mask, Used used)
{
    size_t i = home;
    while (used(table[i]))
        i = (i + 1) & mask;
    return i;
}

// Closes the gap that removing the entry at `gap` leaves: moves back every
// later entry of the run that may sit in it, so that no tombstones build up.
// Returns the slot left free, for the caller to clear.
template <class Table, class Used, class Home>
size_t CloseRemovalGap(Table& table, size_t gap, size_t mask, Used used, Home home)
{
    for (size_t j = (gap + 1) & mask; used(table[j]); j = (j + 1) & mask)
    {
        const size_t h = home(table[j]);
        // The entry stays when its home lies cyclically in (gap, j].
        const bool stays = gap <= j ? (gap < h && h <= j) : (gap < h || h <= j);
        if (!stays)
        {
            table[gap] = table[j];
            gap = j;
        }
    }
    return gap;
}

// A walk over the full slots of a table, in slot order. Access gives what a
// slot holds (a reference into it, or the slot itself) and tells whether it
// is full; Slots is the table, const for a walk that changes nothing.
template <class Slots, class Access> class CFullSlotIterator
{
public:
    using reference = decltype(Access::Held(std::declval<Slots&>()[0]));
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_cvref_t<reference>;
    using difference_type = std::ptrdiff_t;
    using pointer = std::add_pointer_t<reference>;

    CFullSlotIterator() = default;
    CFullSlotIterator(Slots* slots, size_t i) : m_slots(slots), m_i(i) { Skip(); }
    // A walk that may change the table reads as one that does not.
    template <class Other, class = std::enable_if_t<std::is_convertible_v<Other*, Slots*>>>
    CFullSlotIterator(const CFullSlotIterator<Other, Access>& other) : m_slots(other.Table()), m_i(other.Slot())
    {
    }

    reference operator*() const { return Access::Held((*m_slots)[m_i]); }
    pointer operator->() const { return &**this; }
    CFullSlotIterator& operator++()
    {
        ++m_i;
        Skip();
        return *this;
    }
    CFullSlotIterator operator++(int)
    {
        CFullSlotIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CFullSlotIterator& other) const { return m_i == other.m_i; }
    size_t Slot() const { return m_i; }
    Slots* Table() const { return m_slots; }

private:
    void Skip()
    {
        while (m_slots && m_i < m_slots->size() && !Access::Full((*m_slots)[m_i]))
            ++m_i;
    }
    Slots* m_slots = nullptr;
    size_t m_i = 0;
};
