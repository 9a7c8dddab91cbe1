/*
 * Declares a bolt that overrides measurements, weight and catalogue index but not DrawGeometry, so
 * its shape comes from CBolt's drawing.
 */
#pragma once

#include "parts/fasteners/Bolt.h"

// Contact stud 544: a plain, wide head.
class C544 : public CBolt
{
    TV_DECLARE_SERIAL(C544)

public:
    C544() = default;
    explicit C544(CModel* model);
    ~C544() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetHeadRadius() override;
    double GetHeadSlotDepth() override;
    double GetWeight() override;
};
