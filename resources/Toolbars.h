#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Toolbar resources: the command of each button in order, 0 for a separator.
std::span<const int32_t> GetToolbar(int32_t toolbarId);

// The image of a command: the name of its SVG file in icons/ (without the
// extension), empty when the command has none.
std::u16string_view CommandIconName(int32_t command);

// The SVG name of a cursor resource (CursorId), empty for an unknown id.
std::u16string_view CursorIconName(int32_t cursorId);
