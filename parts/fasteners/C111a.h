/*
 * Declares a bolt that changes index, length and weight; its drawing is left to CBolt.
 */
#pragma once

#include "parts/fasteners/Bolt.h"

// Bolt 111a, 1/2 inch.
class C111a : public CBolt
{
    TV_DECLARE_SERIAL(C111a)

public:
    C111a() = default;
    explicit C111a(CModel* model);
    ~C111a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
