/*
 * Declares a bolt that changes only index and length; the rest comes from CBolt.
 */
#pragma once

#include "parts/fasteners/Bolt.h"

// Bolt 111g, 2 inch.
class C111g : public CBolt
{
    TV_DECLARE_SERIAL(C111g)

public:
    C111g() = default;
    explicit C111g(CModel* model);
    ~C111g() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};
