/*
 * Declares a bolt class that overrides the sizes fixed for this screw and inherits the rest from
 * CBolt.
 */
#pragma once

#include "parts/fasteners/Bolt.h"

// Set screw 69, 5/32 inch.
class C069 : public CBolt
{
    TV_DECLARE_SERIAL(C069)

public:
    C069() = default;
    explicit C069(CModel* model);
    ~C069() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetHeadRadius() override;
    double GetWeight() override;
};
