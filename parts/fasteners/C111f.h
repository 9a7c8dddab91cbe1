/*
 * Declares a bolt that changes only index and length; the rest comes from CBolt.
 */
#pragma once

#include "parts/fasteners/Bolt.h"

// Bolt 111f, 1 1/2 inch.
class C111f : public CBolt
{
    TV_DECLARE_SERIAL(C111f)

public:
    C111f() = default;
    explicit C111f(CModel* model);
    ~C111f() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};
