/*
 * Declares a bolt that changes index, length and weight; its drawing is left to CBolt.
 */
#pragma once

#include "parts/fasteners/Bolt.h"

// Bolt 111d, 1 1/8 inch.
class C111d : public CBolt
{
    TV_DECLARE_SERIAL(C111d)

public:
    C111d() = default;
    explicit C111d(CModel* model);
    ~C111d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
