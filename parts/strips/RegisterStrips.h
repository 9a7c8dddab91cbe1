#pragma once

#include <array>

// The catalogue indices of the perforated strips, in table order.
inline constexpr std::array<int, 32> kStripIndices = {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,
                                                      11,  12,  13,  14,  15,  16,  17,  18,  19,  20, 883,
                                                      884, 857, 858, 859, 283, 284, 888, 285, 736, 737};

// Enters every perforated strip class in the shared registration table;
// answers whether the table took all of them. Harmless to call again.
bool RegisterStripClasses();

// Enters the rack strips, wiper arms and the S strip, narrow strips,
// brackets, curved strips, flat rings and the channel segment; answers
// whether the table took all of them.
bool RegisterStripPartClasses();
