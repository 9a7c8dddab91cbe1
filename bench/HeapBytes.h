#pragma once

#include "platform/SmallObjectPool.h"

#include <malloc.h>

// The bytes the heap hands out now, mapped blocks included, with the blocks
// of the object pools that are in use in place of their slabs: what a
// document and its display lists hold, whatever the allocator kept from before.
inline double HeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    const SmallObjects::SUsage pools = SmallObjects::GetUsage();
    return double(info.uordblks) + double(info.hblkhd) - double(pools.heapSlabBytes) + double(pools.blockBytesInUse);
}
