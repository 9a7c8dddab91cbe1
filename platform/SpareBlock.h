#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// A block of memory (from malloc) that one user on a thread leaves for the
// next: a model is stored for every save and undo step and read at every
// open, and fresh memory costs a page fault for every page that warm memory
// does not. Each kind of use keeps its own (the tag).
class CSpareBlock
{
public:
    CSpareBlock() = default;
    ~CSpareBlock() { std::free(m_block); }
    CSpareBlock(const CSpareBlock&) = delete;
    CSpareBlock& operator=(const CSpareBlock&) = delete;

    template <class Tag> static CSpareBlock& ForThread()
    {
        thread_local CSpareBlock spare;
        return spare;
    }

    // The kept block (nullptr when none is) and its size; none is kept after.
    uint8_t* Take(size_t& capacity)
    {
        uint8_t* block = m_block;
        capacity = m_capacity;
        m_block = nullptr;
        m_capacity = 0;
        return block;
    }

    // Keeps the block when it holds at most limit bytes and more than the one
    // kept, which is freed; false leaves the block to the caller.
    bool Keep(uint8_t* block, size_t capacity, size_t limit)
    {
        if (!block || capacity > limit || capacity <= m_capacity)
            return false;
        std::free(m_block);
        m_block = block;
        m_capacity = capacity;
        return true;
    }

private:
    uint8_t* m_block = nullptr;
    size_t m_capacity = 0;
};
