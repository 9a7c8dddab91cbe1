#pragma once

#include <malloc.h>

// The bytes the heap hands out now, mapped blocks included: what a document
// and its display lists hold, whatever the allocator kept from before.
inline double HeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}
