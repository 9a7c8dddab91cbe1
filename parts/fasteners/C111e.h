/*
 * Declares a bolt that changes only index and length; the rest comes from CBolt.
 */
#pragma once

#include "parts/fasteners/Bolt.h"

// Bolt 111e, 1 1/4 inch.
class C111e : public CBolt
{
    TV_DECLARE_SERIAL(C111e)

public:
    C111e() = default;
    explicit C111e(CModel* model);
    ~C111e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};
