#pragma once

#include <array>
#include <span>
#include <vector>

// The catalogue indices of the sheet-part families beside the flat plates,
// in table order.

// The flanged plates.
inline constexpr std::array<int, 13> kFlangedPlateIndices = {265, 266, 267, 268, 269, 270, 271,
                                                             272, 280, 563, 564, 565, 942};

// The curved strips.
inline constexpr std::array<int, 5> kCurvedStripIndices = {375, 376, 377, 378, 379};

// The rolled plates.
inline constexpr std::array<int, 3> kRolledPlateIndices = {586, 587, 738};

// The flexible and curved plates.
inline constexpr std::array<int, 13> kFlexiblePlateIndices = {637, 638, 639, 640, 641, 642, 643,
                                                              644, 958, 962, 965, 673, 674};

// The plastic, transparent and strip plates.
inline constexpr std::array<int, 26> kPlasticPlateIndices = {653, 654, 655, 656, 657, 658, 645, 646, 647,
                                                             648, 649, 650, 651, 652, 659, 660, 661, 662,
                                                             663, 664, 665, 666, 667, 668, 669, 670};

// The triangular plates and gussets.
inline constexpr std::array<int, 10> kTriangularPlateIndices = {675, 966, 739, 740, 741,
                                                                742, 743, 744, 357, 358};

// The shaped flexible plates.
inline constexpr std::array<int, 6> kShapedFlexiblePlateIndices = {954, 956, 957, 960, 964, 970};

// The sector plate, circular strip and circular plates.
inline constexpr std::array<int, 4> kCircularPlateIndices = {282, 540, 541, 542};

// The corner gusset and flanged brackets.
inline constexpr std::array<int, 3> kCornerGussetIndices = {438, 513, 514};

// The corner brackets.
inline constexpr std::array<int, 4> kCornerBracketIndices = {505, 506, 507, 508};

// All of them, family after family.
inline std::vector<int> SheetPlateIndices()
{
    std::vector<int> all;
    for (std::span<const int> family :
         {std::span<const int>(kFlangedPlateIndices), std::span<const int>(kCurvedStripIndices),
          std::span<const int>(kRolledPlateIndices), std::span<const int>(kFlexiblePlateIndices),
          std::span<const int>(kPlasticPlateIndices), std::span<const int>(kTriangularPlateIndices),
          std::span<const int>(kShapedFlexiblePlateIndices), std::span<const int>(kCircularPlateIndices),
          std::span<const int>(kCornerGussetIndices), std::span<const int>(kCornerBracketIndices)})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

// The bent sheet parts that carry rods, hang or join: bearings and
// trunnions.
inline constexpr std::array<int, 4> kBearingIndices = {472, 593, 486, 487};

// The hooks.
inline constexpr std::array<int, 6> kHookIndices = {286, 287, 288, 289, 290, 291};

// The rod connectors.
inline constexpr std::array<int, 5> kRodConnectorIndices = {728, 729, 730, 731, 732};

// The flanged plate 52, the large flanged plate and the girder frame.
inline constexpr std::array<int, 3> kLargePlateIndices = {273, 768, 463};

// The plastic rack strip, the anchoring spring and the flexible seat.
inline constexpr std::array<int, 3> kSpringIndices = {448, 607, 610};

// All of those, family after family.
inline std::vector<int> BentSheetPartIndices()
{
    std::vector<int> all;
    for (std::span<const int> family :
         {std::span<const int>(kBearingIndices), std::span<const int>(kHookIndices),
          std::span<const int>(kRodConnectorIndices), std::span<const int>(kLargePlateIndices),
          std::span<const int>(kSpringIndices)})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

// Enters every class of those families in the shared registration table;
// answers whether the table took all of them. Harmless to call again.
bool RegisterSheetPlateClasses();
