#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The accelerator table: one key per entry, in the portable text form
// ("Ctrl+N", "Del", "Space"); a command may have several entries.
struct SAccelerator
{
    int32_t command;
    std::u16string_view key;
};

std::span<const SAccelerator> GetAccelerators();
