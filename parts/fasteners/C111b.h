/*
 * Declares a bolt that changes only index and length; the rest comes from CBolt.
 */
#pragma once

#include "parts/fasteners/Bolt.h"

// Bolt 111b, 5/16 inch.
class C111b : public CBolt
{
    TV_DECLARE_SERIAL(C111b)

public:
    C111b() = default;
    explicit C111b(CModel* model);
    ~C111b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};
