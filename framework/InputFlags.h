#pragma once

#include <cstdint>

// The button and key bits that a view hands the core with a click, a drag or
// a key press, and the keypad codes the core answers: one definition each,
// as the desktop's view sets them.
inline constexpr uint32_t kMouseLeftButton = 0x1;
inline constexpr uint32_t kMouseRightButton = 0x2;
inline constexpr uint32_t kMouseShiftKey = 0x4;
inline constexpr uint32_t kMouseControlKey = 0x8;
// Key messages carry Shift and Ctrl as mouse messages do, Alt as their
// system-key bit.
inline constexpr uint32_t kKeyShiftFlag = kMouseShiftKey;
inline constexpr uint32_t kKeyControlFlag = kMouseControlKey;
inline constexpr uint32_t kKeyAltFlag = 0x2000;

// Virtual-key codes of the keypad's plus and minus.
inline constexpr uint32_t kKeyPadPlus = 0x6B;
inline constexpr uint32_t kKeyPadMinus = 0x6D;
