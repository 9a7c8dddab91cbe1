#pragma once

#include "framework/PartFamilies.h"

#include <span>
#include <vector>

// The sheet-part families beside the flat plates, whose index lists come from
// the class table: the flanged plates, curved strips, rolled plates, flexible
// and curved plates, plastic, transparent and strip plates, triangular plates
// and gussets, shaped flexible plates, the sector plate, circular strip and
// circular plates, the corner gusset and flanged brackets, and the corner
// brackets. All of them, family after family.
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
// trunnions, hooks, rod connectors, the flanged plate 52, the large flanged
// plate and the girder frame, the plastic rack strip, the anchoring spring and
// the flexible seat. All of those, family after family.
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
