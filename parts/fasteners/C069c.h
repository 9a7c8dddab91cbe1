/*
 * Declares a screw that sets its own head height, leaving 0.109375 - 0.03125 = 0.078125 for the
 * shank.
 */
#pragma once

#include "parts/fasteners/Bolt.h"

// Grub screw 69c, 7/64 inch over all.
class C069c : public CBolt
{
    TV_DECLARE_SERIAL(C069c)

public:
    C069c() = default;
    explicit C069c(CModel* model);
    ~C069c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetHeadHeight() override;
    double GetHeadRadius() override;
    double GetWeight() override;
};
