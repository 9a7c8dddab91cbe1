#pragma once

#include <cstddef>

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
