/*
 * Declares a bolt that changes only index and length; the rest comes from CBolt.
 */
#pragma once

#include "parts/fasteners/Bolt.h"

// Bolt 111, 3/4 inch.
class C111 : public CBolt
{
    TV_DECLARE_SERIAL(C111)

public:
    C111() = default;
    explicit C111(CModel* model);
    ~C111() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};
