#pragma once

#include <cstdint>
#include <string>

// The context menu of a part while it is being built: classes that take
// companion parts append their "Add Part No." items to it.
class CContextMenu
{
public:
    virtual ~CContextMenu() = default;
    virtual void AppendSeparator() = 0;
    virtual void AppendItem(int32_t commandId, const std::u16string& text) = 0;
};
