#pragma once

#include "parts/strips/Strip.h"

// A perforated strip 11/32 inch wide: the strip's hole row on a thinner,
// narrower bar whose round ends stand 3/256 inch inside its nominal length.
class CNarrowStrip : public CStrip
{
    TV_DECLARE_DYNAMIC(CNarrowStrip)

public:
    static constexpr double kThickness = 0.024;
    static constexpr double kWidth = 0.34375;

    CNarrowStrip() = default;
    explicit CNarrowStrip(CModel* model) : CStrip(model) {}
    ~CNarrowStrip() override = default;

    double GetWidth() override { return kWidth; }
    double GetThickness() override { return kThickness; }
    // One gram an inch.
    double GetWeight() override { return GetLength(); }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// A narrow strip with both ends bent up at right angles into flanges,
// placed on its middle hole.
class CNarrowDoubleAngleStrip : public CNarrowStrip
{
    TV_DECLARE_DYNAMIC(CNarrowDoubleAngleStrip)

public:
    CNarrowDoubleAngleStrip() = default;
    explicit CNarrowDoubleAngleStrip(CModel* model) : CNarrowStrip(model) {}
    ~CNarrowDoubleAngleStrip() override = default;

    // The two end flanges together.
    virtual double GetSpan() { return 1.0; }

    void CreateDefaultBends() override;
    CHole* GetReferenceHole() override { return FindHole(GetHoleCount() / 2); }
};
