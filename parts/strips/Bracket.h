#pragma once

#include "framework/BendablePart.h"
#include "framework/GeneralBend.h"

// A short two-hole plate with round ends, a round hole and a short slot: the
// fishplates, and with a factory bend the small angle brackets.
class CBracket : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CBracket)

public:
    static constexpr double kLength = 0.90625;
    static constexpr double kWidth = 0.5;
    static constexpr double kThickness = 0.022;
    static constexpr double kSlot = 0.1875;

    CBracket() = default;
    explicit CBracket(CModel* model) : CBendablePart(model) {}
    ~CBracket() override = default;

    double GetLength() override { return kLength; }
    double GetWidth() override { return kWidth; }
    double GetThickness() override { return kThickness; }
    int GetHoleCount() override { return 2; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    bool AddSharedShapeKey(CShapeKey&) override { return !HasBends(); }

protected:
    // The angle brackets' single line across, between the two holes, through
    // x; the end with hole 0 turns.
    void InsertBracketBend(double x, double angle);
};

// An L-shaped three-hole plate whose arms are bent to make a corner bracket;
// hole 0 at the corner is its reference.
class CCornerAngleBracket : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CCornerAngleBracket)

public:
    static constexpr double kThickness = 0.024;

    CCornerAngleBracket() = default;
    explicit CCornerAngleBracket(CModel* model) : CBendablePart(model) {}
    ~CCornerAngleBracket() override = default;

    double GetThickness() override { return kThickness; }
    double GetWeight() override { return 2.5; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    CHole* GetReferenceHole() override;
    double GetBoundingRadius() override { return 1.5; }

protected:
    // The bends of both arms: the -x arm's, then the +y arm's.
    void InsertArmBends(double xArmAngle, double yArmAngle);
};
