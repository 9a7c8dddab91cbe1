/*
 * Declares a screw that sets its own head height, leaving 0.21875 - 0.03125 = 0.1875 for the
 * shank.
 */
#pragma once

#include "parts/fasteners/Bolt.h"

// Grub screw 69b, 7/32 inch over all.
class C069b : public CBolt
{
    TV_DECLARE_SERIAL(C069b)

public:
    C069b() = default;
    explicit C069b(CModel* model);
    ~C069b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetHeadHeight() override;
    double GetHeadRadius() override;
    double GetWeight() override;
};
