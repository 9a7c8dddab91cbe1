#pragma once

#include "framework/BendablePart.h"

#include <cstdint>

// A five-sided plate with five holes and two shaped cut-outs, bent along one
// line or delivered flat. Its bends entered documents at a version of their
// own.
class CTrunnion : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CTrunnion)

public:
    // The file version from which documents store the trunnions' bends.
    static constexpr int32_t kBendsVersion = 8;

    CTrunnion() = default;
    explicit CTrunnion(CModel* model);
    ~CTrunnion() override = default;

    double GetThickness() override { return 0.028; }
    double GetLength() override { return 1.5; }
    double GetWidth() override { return 1.5; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // The part record and the bend list; an older document brings no bends and
    // the part starts with its factory ones.
    void Serialize(CArchive& ar) override;

    // The two mirror-image cut-outs, holes 5 and 6.
    virtual void BuildCutoutHoles();

protected:
    // The five round holes along the foot and up the middle.
    void PlaceRoundHoles();
};
