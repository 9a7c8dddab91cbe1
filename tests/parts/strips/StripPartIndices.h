#pragma once

#include "framework/PartFamilies.h"
#include "parts/strips/BracketCatalogue.h"
#include "parts/strips/CurvedRingCatalogue.h"
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/RackStripCatalogue.h"
#include "parts/strips/WiperArmCatalogue.h"
#include "tests/parts/strips/FamilyDocumentTest.h"

#include <span>
#include <vector>

// The rack strips, wiper arms, narrow strips, brackets, curved strips, rings
// and the channel segment, in table order.
inline std::vector<int> AllStripPartIndices()
{
    return JoinIndices({std::span<const int>(kRackStripIndices), std::span<const int>(kWiperArmIndices),
                        std::span<const int>(kNarrowStripIndices), std::span<const int>(kBracketIndices),
                        std::span<const int>(kCurvedRingIndices)});
}
