/*
 * Each class supplies the length and tooth count from which CRackStrip derives its tooth pitch,
 * hole row and outline.
 */
#pragma once

#include "parts/strips/RackStrip.h"

#include <array>

// The catalogue rack strips: length, teeth and weight.

class C110 : public CRackStrip
{
    TV_DECLARE_SERIAL(C110)

public:
    C110() = default;
    explicit C110(CModel* model);
    ~C110() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    // Pure virtual in CRackStrip, so a rack class must answer it; zero or less yields no outline.
    int GetRackTeeth() override;
    double GetWeight() override;
};

class C110a : public CRackStrip
{
    TV_DECLARE_SERIAL(C110a)

public:
    C110a() = default;
    explicit C110a(CModel* model);
    ~C110a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    int GetRackTeeth() override;
    double GetWeight() override;
};
