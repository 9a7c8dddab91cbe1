/*
 * Declares a bolt that changes index, length and weight; its drawing is left to CBolt.
 */
#pragma once

#include "parts/fasteners/Bolt.h"

// Bolt 111c, 3/8 inch.
class C111c : public CBolt
{
    TV_DECLARE_SERIAL(C111c)

public:
    C111c() = default;
    explicit C111c(CModel* model);
    ~C111c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
