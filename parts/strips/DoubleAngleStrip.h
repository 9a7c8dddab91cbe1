#pragma once

#include "parts/strips/Strip.h"

// A perforated strip whose two ends are bent up at right angles, leaving a
// middle section between two end flanges.
class CDoubleAngleStrip : public CStrip
{
    TV_DECLARE_DYNAMIC(CDoubleAngleStrip)

public:
    static constexpr double kThickness = 0.032;

    CDoubleAngleStrip() = default;
    explicit CDoubleAngleStrip(CModel* model) : CStrip(model) {}
    ~CDoubleAngleStrip() override = default;

    // The two end flanges together.
    virtual double GetSpan() { return 1.0; }

    double GetThickness() override { return kThickness; }
    void CreateDefaultBends() override;

    // The two end bends of a strip of the given length, span and thickness:
    // lines at x = -d and x = +d with d = ((L - span) - t) / 2.
    static void InsertEndBends(CBendPart& part, double length, double span, double thickness);
};
