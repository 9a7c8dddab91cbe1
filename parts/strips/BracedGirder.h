#pragma once

#include "framework/BendablePart.h"
#include "framework/GeneralBend.h"

#include <array>
#include <cmath>
#include <initializer_list>

// A flat girder two inches wide: a row of holes along each edge and, between
// them, a lattice of bars at 45 degrees. The lattice openings are cut-outs of
// the part, neither drawn as holes nor pickable; the user may bend it.
class CBracedGirderBase : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CBracedGirderBase)

public:
    static constexpr double kBraceWidth = 0.21875;
    static constexpr double kWidth = 2.0;
    static constexpr double kThickness = 0.022;
    static constexpr double kWeightPerInch = 3.2;

    using CPoint2 = std::array<double, 2>;

    CBracedGirderBase() = default;
    explicit CBracedGirderBase(CModel* model) : CBendablePart(model) {}
    ~CBracedGirderBase() override = default;

    // Width of a lattice bar, across the bar.
    virtual double GetBraceWidth() { return kBraceWidth; }

    double GetWidth() override { return kWidth; }
    double GetThickness() override { return kThickness; }
    double GetWeight() override { return GetLength() * kWeightPerInch; }
    int GetHoleCount() override { return int(4 * GetLength()); }
    // The two rows, column by column, the -y hole of each column first.
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;

protected:
    // Half a bar's width measured along x: B / sqrt 2.
    double GetBarOffset() { return GetBraceWidth() / std::sqrt(2.0); }
    // Hole `index` becomes a cut-out whose contour runs through the points
    // and closes, each point carrying the normal of the wall that starts at
    // it, pointing into the opening. Answers the next index.
    int SetUpOpening(int index, std::initializer_list<CPoint2> points);
    // Hole `index` becomes a copy of the opening `source` (AppendMirroredOutline's
    // axis: -1 a half turn, 0 across the x axis, 1 about the y axis) moved by
    // dx along x. Answers the next index.
    int SetUpMirroredOpening(int index, int source, int axis, double dx);
    // The triangles of the single lattice from the one centred at x1, apex
    // up, each next one mirrored across the x axis and a pitch further
    // towards -x while x1 - 1 stays at or above the limit. Answers the next
    // index.
    int PlaceLatticeTriangles(int index, double x1, double limit);
};

// One zigzag of bars.
class CBracedGirder : public CBracedGirderBase
{
    TV_DECLARE_DYNAMIC(CBracedGirder)

public:
    CBracedGirder() = default;
    explicit CBracedGirder(CModel* model) : CBracedGirderBase(model) {}
    ~CBracedGirder() override = default;

    int GetHoleCount() override { return int(GetLength()) + int(4 * GetLength()); }
    void PlaceHoles() override;
};

// Two crossing families of bars, narrower.
class CBracedGirderDouble : public CBracedGirderBase
{
    TV_DECLARE_DYNAMIC(CBracedGirderDouble)

public:
    static constexpr double kBraceWidth = 0.1953125;
    // The solid bar across each closed end; the open ends' short end face.
    static constexpr double kEndBar = 0.2244;

    CBracedGirderDouble() = default;
    explicit CBracedGirderDouble(CModel* model) : CBracedGirderBase(model) {}
    ~CBracedGirderDouble() override = default;

    double GetBraceWidth() override { return kBraceWidth; }
    void PlaceHoles() override;
};

// The crossed lattice with a solid bar across each end. It keeps its
// catalogue classes' records under the double girder's name.
class CBracedGirderDoubleClosed : public CBracedGirderDouble
{
public:
    CBracedGirderDoubleClosed() = default;
    explicit CBracedGirderDoubleClosed(CModel* model) : CBracedGirderDouble(model) {}
    ~CBracedGirderDoubleClosed() override = default;

    int GetHoleCount() override;
    void PlaceHoles() override;

private:
    // 1 for a whole-inch length, whose -x end takes one opening across the band.
    int IsWholeInch();
};

// The crossed lattice cut back at the ends, the hole rows ending round.
class CBracedGirderDoubleOpen : public CBracedGirderDouble
{
public:
    CBracedGirderDoubleOpen() = default;
    explicit CBracedGirderDoubleOpen(CModel* model) : CBracedGirderDouble(model) {}
    ~CBracedGirderDoubleOpen() override = default;

    int GetHoleCount() override { return int(4 * GetLength()) + 3 * int(GetLength()) - 2; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};
