#include "framework/UndoableObject.h"

#include <cstring>

TV_IMPLEMENT_DYNAMIC(CUndoableObject, CObject)

size_t CUndoableObject::StateSize() const { return size_t(GetRuntimeClass()->m_objectSize); }

// The snapshot skips the leading virtual-table pointer: it is the same for every
// state of one object, and overwriting it would be undefined.
void CUndoableObject::SaveState(std::vector<uint8_t>& buffer) const
{
    const size_t size = StateSize();
    buffer.resize(size);
    std::memcpy(buffer.data(), reinterpret_cast<const uint8_t*>(this), size);
}

void CUndoableObject::RestoreState(const std::vector<uint8_t>& buffer)
{
    const size_t size = StateSize();
    if (buffer.size() != size)
        return;
    constexpr size_t skip = sizeof(void*);
    std::memcpy(reinterpret_cast<uint8_t*>(this) + skip, buffer.data() + skip, size - skip);
}

void CUndoableObject::SwapState(std::vector<uint8_t>& buffer)
{
    std::vector<uint8_t> current;
    SaveState(current);
    RestoreState(buffer);
    buffer.swap(current);
}
