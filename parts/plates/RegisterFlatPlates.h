#pragma once

#include <array>

// The catalogue indices of the flat plates, in table order.
inline constexpr std::array<int, 53> kFlatPlateIndices = {
    274, 275, 276, 277, 278, 279, 281, 313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323,
    324, 325, 326, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341,
    342, 343, 344, 345, 346, 347, 348, 349, 350, 351, 352, 353, 354, 355, 356, 862, 863};

// Enters every flat plate class in the shared registration table; answers
// whether the table took all of them. Harmless to call again.
bool RegisterFlatPlateClasses();
