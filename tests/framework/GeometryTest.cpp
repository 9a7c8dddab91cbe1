/*
 * Checks the geometry helpers by value: vectors and planes, 4x4 float matrices, outline building
 * and transforms, mesh edge flags, colour packing and series names. Most tests run a table of
 * cases through one function and compare with results worked out by hand. Matrices are 16 floats
 * with the translation in elements 12 to 14, and the matrix tests share the frames made by Frame
 * and RigidFrame. Outlines are a top and a bottom ring filled in step, with normals in a separate
 * array, so the outline tests check all three together. The tests share no changing state and can
 * run in any order.
 */
#include "framework/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "framework/Matrix.h"

namespace
{

// Applies the steps in order to a fresh stack, each one acting in the axes left by the steps
// before it. The steps are plain function pointers, so the lambdas passed in cannot capture
// anything. The top matrix is copied into a vector because the stack ends with this function.
std::vector<float> Frame(std::initializer_list<void (*)(CMatrixStack&)> steps)
{
    CMatrixStack stack;
    for (auto step : steps)
        step(stack);
    return {stack.Top().begin(), stack.Top().end()};
}

// A rigid motion like a part's: turned about every axis and moved.
std::vector<float> RigidFrame()
{
    // The move comes first, so the turns after it leave elements 12 to 14 at 4.5, -1.25 and 0.75.
    // Put after the turns, it would be turned with them.
    return Frame({[](CMatrixStack& s) { s.Translate(4.5f, -1.25f, 0.75f); },
                  [](CMatrixStack& s) { s.Rotate(30, 1, 0, 0); },
                  [](CMatrixStack& s) { s.Rotate(-75, 0, 1, 0); },
                  [](CMatrixStack& s) { s.Rotate(200, 0, 0, 1); }});
}

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The comparison has a tolerance; the separate finite check names the element that went to NaN or
// infinity, which a plain "not equal" would not tell.
void ExpectIdentity(const float m[16])
{
    EXPECT_TRUE(MatricesEqual(m, kIdentity));
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(std::isfinite(m[i])) << i;
}

// An outline of three points with a normal each, easy to follow in mirrors.
void MakeTriangleOutline(COutline& outline, CPointArray& normals)
{
    // The first point alone gets a bottom point of its own, (1.5, 2.5), so a transform that fills
    // the bottom ring from the top one is caught. Thickness 0.5 puts the rings at z 0.25 and
    // -0.25.
    AddOutlinePoint(1, 2, 0.5, 0, 1, 0, outline, normals, 1.5, 2.5);
    AddOutlinePoint(3, 4, 0.5, 1, 0, 0, outline, normals);
    AddOutlinePoint(5, -6, 0.5, 0.6, 0.8, 0, outline, normals);
}

} // namespace

// ---- Vectors and planes ----

TEST(SegmentsCross, CrossingTouchingAndApart)
{
    struct Case
    {
        const char* name;
        CTriplet p1, p2, p3, p4;
        bool cross;
    };
    // In "beyond the end" the lines do meet, at about (3.11, 3.11), which lies on the second
    // segment but past the first one's end at (2, 2). A test of the lines alone would wrongly
    // report a crossing. A mere touch counts as one.
    const Case cases[] = {
        {"X", {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true},
        {"T touching", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 1, 0}, true},
        {"beyond the end", {0, 0, 0}, {2, 2, 0}, {3, 3.5, 0}, {4, 0, 0}, false},
        {"parallel", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, false},
        {"collinear apart", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(SegmentsCross(c.p1, c.p2, c.p3, c.p4), c.cross) << c.name;
        // The answer must not depend on which segment is given first.
        EXPECT_EQ(SegmentsCross(c.p3, c.p4, c.p1, c.p2), c.cross) << c.name << " swapped";
    }
    // A left turn gives 1 and a right turn -1. Collinear points do not give 0: with the third
    // point beyond the second, as in the last line here, the answer is -1.
    EXPECT_EQ(Orientation2D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 1);
    EXPECT_EQ(Orientation2D({0, 0, 0}, {0, 1, 0}, {1, 0, 0}), -1);
    EXPECT_EQ(Orientation2D({0, 0, 0}, {1, 1, 0}, {2, 2, 0}), -1);
}

TEST(PlaneNormal, UnitNormalAndDegenerateTriangle)
{
    // Legs of 4 and 3 make the raw cross product (0, 0, 12), so a missing division by the length
    // would show.
    const double points[9] = {0, 0, 0, 4, 0, 0, 0, 3, 0};
    double n[3];
    PlaneNormal(points, points + 3, points + 6, n);
    EXPECT_DOUBLE_EQ(n[0], 0);
    EXPECT_DOUBLE_EQ(n[1], 0);
    EXPECT_DOUBLE_EQ(n[2], 1);

    // The edges (-1, 1, 0) and (-1, 0, 1) have the cross product (1, 1, 1), whose length is the
    // square root of 3.
    const double tilted[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    PlaneNormalFromPoints(tilted, n);
    for (double v : n)
        EXPECT_NEAR(v, 1 / std::sqrt(3.0), 1e-15);

    // Collinear points have no plane: the normal stays zero, not NaN.
    const double line[9] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    PlaneNormalFromPoints(line, n);
    for (double v : n)
        EXPECT_EQ(v, 0.0);
}

TEST(MakeClipPlane, PlanePassesThroughThePointAndFacesTheSide)
{
    struct Case
    {
        double x, y, direction, tilt, side;
        double a, b, c;
    };
    const double h = std::sqrt(0.5);
    // The expected normal is side times (cos direction cos tilt, sin direction cos tilt, sin
    // tilt), angles in degrees. For direction 180 and tilt 45 that is (-h, 0, h); at tilt 90 the
    // direction no longer matters.
    const Case cases[] = {
        {2, 3, 0, 0, 1, 1, 0, 0},        {2, 3, 90, 0, -1, 0, -1, 0},     {-1, 0.5, 45, 0, 1, h, h, 0},
        {-1, 0.5, 180, 45, 1, -h, 0, h}, {0.25, 0, 30, 90, -1, 0, 0, -1},
    };
    for (const Case& c : cases)
    {
        double plane[4];
        MakeClipPlane(c.x, c.y, c.direction, c.tilt, plane, c.side);
        EXPECT_NEAR(plane[0], c.a, 1e-12);
        EXPECT_NEAR(plane[1], c.b, 1e-12);
        EXPECT_NEAR(plane[2], c.c, 1e-12);
        // The point has no z of its own and is taken at z 0, so the term plane[2] * z drops out.
        // In the first case plane[3] must be -2, since 1 * 2 + 0 * 3 - 2 = 0.
        EXPECT_NEAR(plane[0] * c.x + plane[1] * c.y + plane[3], 0.0, 1e-12);
    }
}

// ---- Matrices ----

TEST(GetMatrixAngles, AnglesOfAFrameAndTheClampedSine)
{
    CMatrixStack stack;
    stack.Rotate(30, 1, 0, 0);
    stack.Rotate(-20, 0, 1, 0);
    stack.Rotate(10, 0, 0, 1);
    CTriplet angles;
    GetMatrixAngles(stack.Top().data(), angles);
    // The angles of the inverse turn: x, y and z of T Rx Ry Rz come back negated.
    EXPECT_NEAR(angles.x, -30 * std::numbers::pi / 180, 1e-6);
    EXPECT_NEAR(angles.y, 20 * std::numbers::pi / 180, 1e-6);
    EXPECT_NEAR(angles.z, -10 * std::numbers::pi / 180, 1e-6);
    // The angles are stored as doubles but carry float precision, so a cast to float and back must
    // change nothing.
    EXPECT_EQ(angles.x, static_cast<float>(angles.x));
    EXPECT_EQ(angles.y, static_cast<float>(angles.y));

    // A product of float rotations can put m[8] just past 1: the angle is
    // then a right angle, never NaN (a NaN slipped through the tolerance
    // tests and let a perpendicular hole be taken).
    for (float m8 : {std::nextafter(1.0f, 2.0f), std::nextafter(-1.0f, -2.0f), 1.0f + 1e-6f})
    {
        // A quarter turn about y: m[0] and m[10] are 0 and the whole turn rests in m[2] and m[8].
        // The y angle is minus the arcsine of m[8], and an arcsine is NaN for any argument beyond
        // 1 or -1, even by one float step.
        float m[16] = {0, 0, -1, 0, 0, 1, 0, 0, m8, 0, 0, 0, 0, 0, 0, 1};
        GetMatrixAngles(m, angles);
        ASSERT_FALSE(std::isnan(angles.y)) << m8;
        EXPECT_EQ(angles.y, static_cast<float>(m8 > 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2));
        EXPECT_GT(std::fabs(std::sin(angles.y)), 0.99);
    }
}

TEST(MatricesEqual, ToleranceOnEveryElement)
{
    const std::vector<float> a = RigidFrame();
    // Samples of the turn (0 and 10), the translation (14) and the corner element (15), so a
    // comparison that leaves out one of these groups fails.
    for (int i : {0, 10, 14, 15})
    {
        std::vector<float> b = a;
        // A difference of 4e-6 must pass and one of 3e-5 must not, so the tolerance lies between
        // the two.
        b[i] += 4e-6f;
        EXPECT_TRUE(MatricesEqual(a.data(), b.data())) << i;
        b[i] = a[i] + 3e-5f;
        EXPECT_FALSE(MatricesEqual(a.data(), b.data())) << i;
        // Comparisons with NaN are false, so a check written as "difference above tolerance means
        // unequal" would let NaN pass as equal.
        b[i] = std::numeric_limits<float>::quiet_NaN();
        EXPECT_FALSE(MatricesEqual(a.data(), b.data())) << i;
    }
}

TEST(MatrixHelpers, TranslationConversionsAndRemoval)
{
    float m[16];
    MakeTranslationMatrix(m, CTriplet(1.5, -2, 0.1));
    EXPECT_EQ(m[12], 1.5f);
    EXPECT_EQ(m[13], -2.0f);
    EXPECT_EQ(m[14], 0.1f);
    CTriplet position;
    GetMatrixPosition(m, position);
    EXPECT_EQ(position.x, 1.5);
    // 1.5 is exact in binary, but 0.1 is rounded on its way through the float matrix. The position
    // read back is therefore the double value of 0.1f, not 0.1.
    EXPECT_EQ(position.z, static_cast<double>(0.1f));

    const std::vector<float> frame = RigidFrame();
    float stripped[16];
    RemoveTranslation(frame.data(), stripped);
    for (int i = 0; i < 16; ++i)
    {
        // Elements 3, 7 and 11 are cleared together with the translation, while element 15 keeps
        // its value, so the result is a pure turn and scale.
        const bool cleared = i == 3 || i == 7 || i == 11 || i == 12 || i == 13 || i == 14;
        EXPECT_EQ(stripped[i], cleared ? 0.0f : frame[i]) << i;
    }
    float inPlace[16];
    std::copy(frame.begin(), frame.end(), inPlace);
    RemoveTranslation(inPlace);
    EXPECT_TRUE(MatricesEqual(inPlace, stripped));

    double d[16];
    // Each float has an exact double, so the way there and back must be lossless and the
    // comparison can be exact.
    MatrixToDouble(d, frame.data());
    float back[16];
    MatrixToFloat(back, d);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(back[i], frame[i]);
    SetIdentityD(d);
    MatrixToFloat(back, d);
    ExpectIdentity(back);
}

TEST(InvertMatrix, InverseOfRigidAndScaledFrames)
{
    const std::vector<float> rigid = RigidFrame();
    // Scaling by 1/25.4 on three axes makes the determinant about 0.00006. The test for singular
    // matrices must not take such an ordinary change of units for a flat matrix.
    const std::vector<float> scaled =
        Frame({[](CMatrixStack& s) { s.Translate(1, 2, 3); }, [](CMatrixStack& s) { s.Rotate(33, 1, 1, 0); },
               [](CMatrixStack& s) { s.Scale(1 / 25.4f, 1 / 25.4f, 1 / 25.4f); }});
    for (const std::vector<float>* m : {&rigid, &scaled})
    {
        float inverse[16], product[16];
        ASSERT_TRUE(InvertMatrix(m->data(), inverse));
        // Both orders are multiplied out, because a wrong translation part might show in one
        // product more clearly than in the other.
        MultiplyMatrices(inverse, m->data(), product);
        ExpectIdentity(product);
        MultiplyMatrices(m->data(), inverse, product);
        ExpectIdentity(product);

        ASSERT_TRUE(MultiplyInverse(m->data(), m->data(), product));
        ExpectIdentity(product);

        float inPlace[16];
        std::copy(m->begin(), m->end(), inPlace);
        // The one-argument form overwrites its input, so it must not read elements it has already
        // replaced.
        ASSERT_TRUE(InvertMatrix(inPlace));
        EXPECT_TRUE(MatricesEqual(inPlace, inverse));
    }

    // inverse(a) x b, checked by multiplying a back on.
    float relative[16], back[16];
    MultiplyInverse(rigid.data(), scaled.data(), relative);
    MultiplyMatrices(rigid.data(), relative, back);
    EXPECT_TRUE(MatricesEqual(back, scaled.data()));

    // Turning keeps volume and moving does not count, so a rigid frame has determinant 1. In the
    // next matrix 2 * 3 * 4 gives 24 whatever 7, 8 and 9 are, and swapping two axes makes the sign
    // negative.
    EXPECT_NEAR(Determinant4(rigid.data()), 1.0f, 1e-6f);
    const float diagonal[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 7, 8, 9, 1};
    EXPECT_EQ(Determinant4(diagonal), 24.0f);
    const float swapped[16] = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(Determinant4(swapped), -1.0f);
}

TEST(InvertMatrix, SingularMatrixGivesTheIdentity)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float zero[16] = {};
    const float flattened[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 2, 3, 1};
    const float equalColumns[16] = {1, 2, 3, 0, 1, 2, 3, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float notANumber[16] = {nan, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float tiny[16] = {1e-20f, 0, 0, 0, 0, 1e-20f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // These fail for different reasons: all zero, z squashed flat, two equal columns, a NaN
    // determinant, and one of 1e-40, whose reciprocal is too large for a float.
    for (const float* m : {zero, flattened, equalColumns, notANumber, tiny})
    {
        float out[16];
        // The value 42 marks the output. InverseByCofactors must leave it untouched on failure,
        // whereas InvertMatrix replaces it with the identity, so callers of the latter get a
        // usable matrix even if they ignore the result.
        std::fill(out, out + 16, 42.0f);
        EXPECT_FALSE(InverseByCofactors(out, m));
        for (float v : out)
            EXPECT_EQ(v, 42.0f);

        EXPECT_FALSE(InvertMatrix(m, out));
        ExpectIdentity(out);

        const std::vector<float> b = RigidFrame();
        // With the identity standing in for the missing inverse, the product is simply b.
        EXPECT_FALSE(MultiplyInverse(m, b.data(), out));
        EXPECT_TRUE(MatricesEqual(out, b.data()));
    }
}

TEST(FrameSigns, ZAxisSignAndFacingSign)
{
    // b given as a's frame followed by the steps.
    struct Case
    {
        const char* name;
        void (*relative)(CMatrixStack&);
        int zAxisSign;
        int facingSign;
        bool exactOnly; // the axis sign rests on exact zeros; level frames face alike however they lie
    };
    // Both signs are -1 when the z axes point the same way and 1 when one frame is turned over.
    // Position does not change this: 2 above and 0.5 below give the same answer.
    const Case cases[] = {
        {"above, same way", [](CMatrixStack& s) { s.Translate(0, 0, 2); }, -1, -1, false},
        {"above, turned over",
         [](CMatrixStack& s)
         {
             s.Translate(0, 0, 2);
             s.Rotate(180, 1, 0, 0);
         },
         1, 1, false},
        {"below, same way", [](CMatrixStack& s) { s.Translate(0, 0, -0.5f); }, -1, -1, false},
        // Level frames: the axes decide, as they do for frames apart.
        {"side by side", [](CMatrixStack& s) { s.Translate(3, 0, 0); }, -1, -1, true},
        {"side by side, turned over",
         [](CMatrixStack& s)
         {
             s.Translate(0, 3, 0);
             s.Rotate(180, 1, 0, 0);
         },
         1, 1, true},
        {"side by side, a hair apart", [](CMatrixStack& s) { s.Translate(3, 0, 0.00005f); }, -1, -1, true},
        // Crossed axes level with each other keep the product's answer.
        {"side by side, crossed",
         [](CMatrixStack& s)
         {
             s.Translate(3, 0, 0);
             s.Rotate(90, 1, 0, 0);
         },
         1, 1, true},
    };
    const std::vector<float> identity(kIdentity, kIdentity + 16);
    const std::vector<float> rigid = RigidFrame();
    for (const std::vector<float>* a : {&identity, &rigid})
    {
        for (const Case& c : cases)
        {
            CMatrixStack stack;
            // Loading a first makes the steps act in a's own axes, so the expected signs hold for
            // a turned and moved frame as well as for the identity.
            stack.LoadMatrix(a->data());
            c.relative(stack);
            const float* b = stack.Top().data();
            EXPECT_EQ(FacingSign(a->data(), b), c.facingSign) << c.name;
            EXPECT_EQ(FacingSign(b, a->data()), c.facingSign) << c.name << " swapped";
            // With the rigid frame, rounding can move level frames slightly off the exact zero
            // that GetZAxisSign relies on, so those cases are checked against the identity alone.
            // FacingSign must hold for both frames and in either order.
            if (!c.exactOnly || a == &identity)
            {
                EXPECT_EQ(GetZAxisSign(a->data(), b), c.zAxisSign) << c.name;
            }
        }
    }
}

// ---- Outline builders ----

TEST(AddOutlinePoint, RingsNormalsAndOwnBottomPoint)
{
    COutline outline;
    CPointArray normals;
    // Thickness 0.25 gives z 0.125 and -0.125. Without a bottom point, the bottom takes the top's
    // x and y. The normal here is zero and is not stored, so the normals array can be shorter than
    // the rings.
    AddOutlinePoint(1, 2, 0.25, 0, 0, 0, outline, normals);
    AddOutlinePoint(3, 4, 0.25, 0, 0, 1, outline, normals, 5, 6);
    ASSERT_EQ(outline.GetSize(), 2u);
    ASSERT_EQ(outline.m_bottom.size(), 2u);
    EXPECT_EQ(outline.m_top[0], (CPoint3{1, 2, 0.125}));
    EXPECT_EQ(outline.m_bottom[0], (CPoint3{1, 2, -0.125}));
    EXPECT_EQ(outline.m_bottom[1], (CPoint3{5, 6, -0.125}));
    // A zero normal is no normal.
    ASSERT_EQ(normals.size(), 1u);
    EXPECT_EQ(normals[0], (CPoint3{0, 0, 1}));

    // Closing appends a copy of the first point to both rings and of the first normal to the
    // normals. An empty outline has nothing to repeat and stays empty.
    CloseOutline(outline, normals);
    ASSERT_EQ(outline.GetSize(), 3u);
    EXPECT_EQ(outline.m_top[2], outline.m_top[0]);
    EXPECT_EQ(outline.m_bottom[2], outline.m_bottom[0]);
    EXPECT_EQ(normals.size(), 2u);

    COutline empty;
    CPointArray none;
    CloseOutline(empty, none);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(none.empty());
}

TEST(AddOutlineArc, PointCountsAndDirections)
{
    struct Case
    {
        const char* name;
        double r, t, a0, a1;
        int segments;
        size_t points;
        double first, last; // angles of the first and last point
    };
    // A point count is the whole steps in the span plus one: 90 degrees in 5 degree steps gives
    // 19. Given segments divide a full circle, so 8 means 45 degrees, and from 270 up to 360 that
    // is 3 points. A negative thickness runs clockwise: from 0, taken as 360, down to 90 in
    // quarters is 4 points. A remainder smaller than a step adds no end point.
    const Case cases[] = {
        {"5 degree steps at radius 1", 1, 0.1, 0, std::numbers::pi / 2, 0, 19, 0, std::numbers::pi / 2},
        {"10 degree steps at radius 0.5", 0.5, 0.1, 0, std::numbers::pi / 2, 0, 10, 0, std::numbers::pi / 2},
        {"given segments, full circle", 2, 0.1, 0, 2 * std::numbers::pi, 4, 5, 0, 2 * std::numbers::pi},
        // The summed steps overshoot 2 pi by a few ulps: the end is still in.
        {"full circle, summed past the end", 1, 0.1, 0, 2 * std::numbers::pi, 32, 33, 0,
         2 * std::numbers::pi},
        {"start past the end wraps", 1, 0.1, 3 * std::numbers::pi / 2, 0, 8, 3, 3 * std::numbers::pi / 2,
         2 * std::numbers::pi},
        {"empty span", 1, 0.1, 1, 1, 0, 1, 1, 1},
        {"span below one step", 1, 0.1, 0, 0.05, 0, 1, 0, 0},
        {"clockwise", 1, -0.1, std::numbers::pi / 2, 0, 0, 19, std::numbers::pi / 2, 0},
        {"clockwise wraps", 1, -0.1, 0, std::numbers::pi / 2, 4, 4, 2 * std::numbers::pi,
         std::numbers::pi / 2},
        {"clockwise empty span", 1, -0.1, 1, 1, 0, 1, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        COutline outline;
        CPointArray normals;
        AddOutlineArc(0.5, -1, c.r, c.t, c.a0, c.a1, outline, normals, c.segments, 0);
        ASSERT_EQ(outline.GetSize(), c.points);
        ASSERT_EQ(normals.size(), c.points);
        // A clockwise arc bounds a hole, so its normals point at the centre. The sign turns them
        // outward again wherever an angle is worked out from them.
        const double sign = c.t >= 0 ? 1 : -1;
        for (size_t i = 0; i < c.points; ++i)
        {
            const CPoint3& p = outline.m_top[i];
            EXPECT_NEAR(std::hypot(p[0] - 0.5, p[1] + 1), c.r, 1e-12);
            EXPECT_DOUBLE_EQ(p[2], std::fabs(c.t) / 2);
            EXPECT_DOUBLE_EQ(outline.m_bottom[i][2], -std::fabs(c.t) / 2);
            // Outward normals counter-clockwise, inward clockwise.
            EXPECT_NEAR(normals[i][0], sign * (p[0] - 0.5) / c.r, 1e-12);
            EXPECT_NEAR(normals[i][1], sign * (p[1] + 1) / c.r, 1e-12);
        }
        auto angleOf = [](const CPoint3& normal, double sign)
        { return std::atan2(sign * normal[1], sign * normal[0]); };
        // atan2 answers between -pi and pi, so 3 pi / 2 comes back as -pi / 2. The remainder
        // removes whole turns: the difference of -2 pi becomes 0.
        auto sameAngle = [](double a, double b)
        { return std::fabs(std::remainder(a - b, 2 * std::numbers::pi)) < 1e-9; };
        EXPECT_TRUE(sameAngle(angleOf(normals.front(), sign), c.first));
        EXPECT_TRUE(sameAngle(angleOf(normals.back(), sign), c.last));
    }

    // The 5 and 10 degree steps themselves.
    for (double r : {1.0, 0.5})
    {
        COutline outline;
        CPointArray normals;
        AddOutlineArc(0, 0, r, 0, 0, std::numbers::pi / 2, outline, normals, 0, 0);
        // The first point lies on the x axis, so the angle of the second one is the step itself.
        const double step = std::atan2(outline.m_top[1][1], outline.m_top[1][0]);
        EXPECT_NEAR(step, (r == 1 ? 5 : 10) * std::numbers::pi / 180, 1e-12) << r;
    }
}

TEST(AddOutlineArc, ExtraRadiusAndOddValues)
{
    COutline outline;
    CPointArray normals;
    // Six segments to the circle make 60 degree steps, so the half circle has points at 0, 60, 120
    // and 180 degrees. The extra 0.25 is added to the radius of 1.
    AddOutlineArc(0, 0, 1, 0.2, 0, std::numbers::pi, outline, normals, 6, 0.25);
    ASSERT_EQ(outline.GetSize(), 4u);
    for (const CPoint3& p : outline.m_bottom)
        EXPECT_NEAR(std::hypot(p[0], p[1]), 1.25, 1e-12);

    // No radius, a negative one, or no angle at all: a single point and no
    // endless loop.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double r, a0, a1;
    };
    // NaN fails comparisons, so a loop that waits for an angle to pass its end might never stop or
    // never start. Both directions are tried because they compare the opposite way round.
    for (const Case& c : {Case{0, 0, 1}, Case{-1, 0, 1}, Case{nan, 0, 1}, Case{1, nan, 1}, Case{1, 0, nan}})
    {
        for (double t : {0.1, -0.1})
        {
            COutline odd;
            CPointArray oddNormals;
            AddOutlineArc(0, 0, c.r, t, c.a0, c.a1, odd, oddNormals, 0, 0);
            EXPECT_EQ(odd.GetSize(), 1u) << c.r << " " << c.a0 << " " << c.a1 << " " << t;
        }
    }
    // A radius so large that the steps could not be counted in an int.
    COutline huge;
    CPointArray hugeNormals;
    // Larger radii get finer steps, so the count must be limited before it is converted to an
    // integer. The arc still has more than one point, but at most 131072.
    AddOutlineArc(0, 0, 1e300, 0.1, 0, 1, huge, hugeNormals, 0, 0);
    EXPECT_GT(huge.GetSize(), 1u);
    EXPECT_LE(huge.GetSize(), size_t{1} << 17);
}

TEST(AddRectangle, ClosedWithInwardNormals)
{
    COutline outline;
    CPointArray normals;
    AddRectangle(-1, -0.5, 2, 0.5, 0.1, outline, normals);
    ASSERT_EQ(outline.GetSize(), 5u);
    ASSERT_EQ(normals.size(), 5u);
    EXPECT_EQ(outline.m_top[4], outline.m_top[0]);
    EXPECT_EQ(normals[4], normals[0]);
    for (size_t i = 0; i < 4; ++i)
    {
        const CPoint3& p = outline.m_top[i];
        const CPoint3& q = outline.m_top[i + 1];
        const CPoint3& n = normals[i];
        // Perpendicular to the side starting here, pointing at the centre (0.5, 0).
        EXPECT_EQ(n[0] * (q[0] - p[0]) + n[1] * (q[1] - p[1]), 0.0) << i;
        // The vector runs from the middle of the side to the centre; a positive product with the
        // normal means that the normal faces inward.
        EXPECT_GT(n[0] * (0.5 - (p[0] + q[0]) / 2) + n[1] * (0 - (p[1] + q[1]) / 2), 0.0) << i;
    }
}

TEST(AddRoundedRectangle, StripWithRoundEnds)
{
    COutline outline;
    CPointArray normals;
    const double length = 2, width = 0.5, radius = 0.25;
    // A radius of half the width leaves no short sides, just two half circles joined by the long
    // ones. Steps of 20 degrees reach 80 in a quarter, so each quarter gives 5 points and the next
    // one begins at 90; four quarters and the closing point make 21.
    AddRoundedRectangle(length, width, radius, 0.05, outline, normals, 0);
    // 20 degree steps on the quarter circle: 5 points, four quarters, closed.
    ASSERT_EQ(outline.GetSize(), 21u);
    ASSERT_EQ(normals.size(), 21u);
    EXPECT_EQ(outline.m_top.front(), outline.m_top.back());
    for (size_t i = 0; i < outline.GetSize(); ++i)
    {
        const CPoint3& p = outline.m_top[i];
        // The round ends are centred at x 0.75 and -0.75 on the x axis, and the sign of x tells
        // which end a point belongs to.
        const double cx = p[0] > 0 ? length / 2 - radius : -(length / 2 - radius);
        EXPECT_NEAR(std::hypot(p[0] - cx, p[1]), radius, 1e-12) << i;
        // Outward normals all the way round.
        EXPECT_GT(normals[i][0] * p[0] + normals[i][1] * p[1], 0.0) << i;
    }
    // Walks once round counter-clockwise: the area is positive.
    double area = 0;
    // The sum of cross products over the sides is twice the enclosed area, positive for a
    // counter-clockwise walk.
    for (size_t i = 0; i + 1 < outline.GetSize(); ++i)
        area += outline.m_top[i][0] * outline.m_top[i + 1][1] - outline.m_top[i + 1][0] * outline.m_top[i][1];
    EXPECT_GT(area, 0.0);
}

TEST(MirrorOutline, ReversedCopyWithOneCoordinateNegated)
{
    for (int axis : {0, 1})
    {
        for (bool close : {false, true})
        {
            COutline outline;
            CPointArray normals;
            MakeTriangleOutline(outline, normals);
            MirrorOutline(outline, normals, axis, close);
            const size_t expected = close ? 7u : 6u;
            ASSERT_EQ(outline.GetSize(), expected);
            ASSERT_EQ(outline.m_bottom.size(), expected);
            ASSERT_EQ(normals.size(), expected);
            for (size_t i = 0; i < 3; ++i)
            {
                // The mirrored points follow in reverse, A B C C' B' A', so the ring runs on
                // without jumping back to its start. Point 0 is therefore mirrored at 5 and point
                // 2 at 3.
                const size_t mirror = 5 - i;
                for (const auto* ring : {&outline.m_top, &outline.m_bottom, &normals})
                {
                    const CPoint3& p = (*ring)[i];
                    const CPoint3& m = (*ring)[mirror];
                    // Axis 0 negates y and axis 1 negates x, for positions and normals alike; z is
                    // unchanged.
                    EXPECT_EQ(m[0], axis == 1 ? -p[0] : p[0]);
                    EXPECT_EQ(m[1], axis == 0 ? -p[1] : p[1]);
                    EXPECT_EQ(m[2], p[2]);
                }
            }
            if (close)
            {
                EXPECT_EQ(outline.m_bottom[6], outline.m_bottom[0]);
            }
        }
    }
}

TEST(AppendMirroredOutline, HalfTurnAndMirrors)
{
    struct Case
    {
        int axis;
        bool reversed;
        double sx, sy;
    };
    // Axis -1 negates both x and y. That is a half turn, which keeps the direction of the walk, so
    // the order stays. A single mirror flips the direction, and the points are read backwards to
    // restore it.
    for (const Case& c : {Case{-1, false, -1, -1}, Case{0, true, 1, -1}, Case{1, true, -1, 1}})
    {
        COutline other;
        CPointArray otherNormals;
        MakeTriangleOutline(other, otherNormals);
        COutline outline;
        CPointArray normals;
        // A point already present shows that appending leaves room for it. Its thickness of 1
        // differs from the 0.5 of the others, so their z of 0.25 must come from the appended
        // outline.
        AddOutlinePoint(9, 9, 1, 0, 0, 1, outline, normals);
        AppendMirroredOutline(outline, normals, other, otherNormals, c.axis);
        ASSERT_EQ(outline.GetSize(), 4u);
        ASSERT_EQ(normals.size(), 4u);
        for (size_t i = 0; i < 3; ++i)
        {
            const size_t k = c.reversed ? 2 - i : i;
            EXPECT_EQ(outline.m_top[1 + i],
                      (CPoint3{c.sx * other.m_top[k][0], c.sy * other.m_top[k][1], 0.25}));
            EXPECT_EQ(outline.m_bottom[1 + i],
                      (CPoint3{c.sx * other.m_bottom[k][0], c.sy * other.m_bottom[k][1], -0.25}));
            EXPECT_EQ(normals[1 + i], (CPoint3{c.sx * otherNormals[k][0], c.sy * otherNormals[k][1], 0}));
        }
    }

    // Appending an outline to itself reads only what was there before.
    COutline outline;
    CPointArray normals;
    MakeTriangleOutline(outline, normals);
    AppendMirroredOutline(outline, normals, outline, normals, -1);
    ASSERT_EQ(outline.GetSize(), 6u);
    // Point 5 is the half turn of point 2, (5, -6).
    EXPECT_EQ(outline.m_top[5], (CPoint3{-5, 6, 0.25}));
    EXPECT_EQ(normals[3], (CPoint3{0, -1, 0}));

    // Axis 2 names no mirror, so nothing is appended.
    AppendMirroredOutline(outline, normals, outline, normals, 2);
    EXPECT_EQ(outline.GetSize(), 6u);
}

TEST(OutlineTransforms, CurveRotateTranslate)
{
    const double r = 2;
    COutline outline;
    CPointArray normals;
    AddOutlinePoint(0, 0, 0.5, 0, 1, 0, outline, normals);
    // x is taken as length along a circle of radius 2 centred at (0, -2). A length of pi divided
    // by 2 is a quarter turn, which lands at (2, -2).
    AddOutlinePoint(std::numbers::pi * r / 2, 0, 0.5, 0, 1, 0, outline, normals, 0, 0);
    AddOutlinePoint(1, 0.25, 0.5, 0, 1, 0, outline, normals);

    CurveOutline(outline, normals, r);
    EXPECT_NEAR(outline.m_top[0][0], 0, 1e-15);
    EXPECT_NEAR(outline.m_top[0][1], 0, 1e-15);
    // A quarter of the circle's length along x ends a quarter turn round.
    EXPECT_NEAR(outline.m_top[1][0], r, 1e-12);
    EXPECT_NEAR(outline.m_top[1][1], -r, 1e-12);
    // Off the neutral line the point stays at its distance from the axis.
    EXPECT_NEAR(std::hypot(outline.m_top[2][0], outline.m_top[2][1] + r), r + 0.25, 1e-12);
    for (size_t i = 0; i < 3; ++i)
    {
        // After bending, the bottom ring has the top ring's x and y and its own z. The normals are
        // not turned with the points.
        EXPECT_EQ(outline.m_bottom[i][0], outline.m_top[i][0]);
        EXPECT_EQ(outline.m_bottom[i][1], outline.m_top[i][1]);
        EXPECT_EQ(outline.m_bottom[i][2], -0.25);
        EXPECT_EQ(normals[i], (CPoint3{0, 1, 0}));
    }
    const COutline curved = outline;
    // Radius 0 means no bend and leaves the outline as it was, where dividing by it would not.
    CurveOutline(outline, normals, 0);
    EXPECT_EQ(outline.m_top, curved.m_top);

    COutline square;
    CPointArray squareNormals;
    AddRectangle(0, 0, 1, 1, 0.1, square, squareNormals);
    RotateOutline(square, squareNormals, std::numbers::pi / 2);
    EXPECT_NEAR(square.m_top[1][0], 0, 1e-15); // (1, 0) -> (0, 1)
    EXPECT_NEAR(square.m_top[1][1], 1, 1e-15);
    EXPECT_NEAR(square.m_bottom[1][1], 1, 1e-15);
    EXPECT_EQ(square.m_bottom[1][2], -0.05);
    EXPECT_NEAR(squareNormals[0][0], -1, 1e-15); // (0, 1) -> (-1, 0)
    EXPECT_NEAR(squareNormals[0][1], 0, 1e-15);

    const CPointArray before = square.m_bottom;
    // The return value is the number of points, 5 with the closing one. z must stay as it was.
    EXPECT_EQ(TranslateOutline(square, 2, -3), 5);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(square.m_bottom[i], (CPoint3{before[i][0] + 2, before[i][1] - 3, before[i][2]}));
}

// ---- Mesh edge flags ----

TEST(BuildEdgeFlags, SmoothSharedEdgesAreNotOutlined)
{
    // Normal 0 up, 1 down, 2 sideways.
    const float normals[] = {0, 0, 1, 0, 0, -1, 1, 0, 0};
    struct Case
    {
        const char* name;
        std::vector<int32_t> corners; // vertex, normal for each corner
        std::vector<uint8_t> flags;
    };
    // Triangles 0 1 2 and 2 1 3 run their shared edge in opposite directions, so it is flag 1 of
    // the first and flag 0 of the second, and both go to 0 if the normals agree at both ends. An
    // edge run in the same direction is dropped only when the normals are opposite. Vertex 65537
    // cut to 16 bits would be 1 and falsely match.
    const Case cases[] = {
        {"shared edge, same normals", {0, 0, 1, 0, 2, 0, 2, 0, 1, 0, 3, 0}, {1, 0, 1, 0, 1, 1}},
        {"crease: other normals", {0, 0, 1, 0, 2, 0, 2, 2, 1, 2, 3, 2}, {1, 1, 1, 1, 1, 1}},
        {"crease at one end only", {0, 0, 1, 0, 2, 0, 2, 0, 1, 2, 3, 0}, {1, 1, 1, 1, 1, 1}},
        {"two-sided sheet: opposite normals", {0, 0, 1, 0, 2, 0, 0, 1, 1, 1, 2, 1}, {0, 0, 0, 0, 0, 0}},
        {"same direction, same normals", {0, 0, 1, 0, 2, 0, 0, 0, 1, 0, 2, 0}, {1, 1, 1, 1, 1, 1}},
        {"same direction, not opposite", {0, 0, 1, 0, 2, 0, 0, 2, 1, 2, 2, 2}, {1, 1, 1, 1, 1, 1}},
        {"vertices past 16 bits", {0, 0, 65537, 0, 2, 0, 2, 0, 1, 0, 3, 0}, {1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases)
    {
        // The 7 is neither 0 nor 1, so a flag left unwritten shows up.
        std::vector<uint8_t> flags(6, 7);
        BuildEdgeFlags(flags.data(), c.corners.data(), normals, 2);
        EXPECT_EQ(flags, c.flags) << c.name;
    }

    uint8_t untouched = 7;
    // With no triangles, the corners may be null and no flag is written.
    BuildEdgeFlags(&untouched, nullptr, normals, 0);
    EXPECT_EQ(untouched, 7);
}

// ---- Colours and pixels ----

TEST(Colours, ChannelsFillingDisplayAndMatching)
{
    float rgb[3];
    // Red is the lowest byte, then green, then blue, so 0x00FF8000 has no red, half green and full
    // blue.
    ColourToFloats(rgb, 0x00FF8000);
    EXPECT_EQ(rgb[0], 0.0f);
    EXPECT_EQ(rgb[1], 128.0f / 255.0f);
    EXPECT_EQ(rgb[2], 1.0f);

    struct Fill
    {
        bool trueColour;
        uint32_t in, out;
    };
    // A zero channel is raised to the smallest value the display keeps: 1 in true colour,
    // otherwise 8, 4 and 8 for 5, 6 and 5 bits. Channels above zero are unchanged, and the top
    // byte is cleared.
    for (const Fill& f :
         {Fill{true, 0, 0x010101}, Fill{false, 0, 0x080408}, Fill{true, 0x00FF0010, 0x00FF0110},
          Fill{false, 0x00FF0010, 0x00FF0410}, Fill{true, 0xFF123456, 0x00123456}})
        EXPECT_EQ(FillZeroChannels(f.trueColour, f.in), f.out) << std::hex << f.in << " " << f.trueColour;

    EXPECT_EQ(DisplayColour(true, 0x00070307), 0x00070307u);
    // Outside true colour each channel keeps its upper 5, 6 or 5 bits, so 7, 3 and 7 vanish
    // altogether.
    EXPECT_EQ(DisplayColour(false, 0x00FFFFFF), 0x00F8FCF8u);
    EXPECT_EQ(DisplayColour(false, 0x00070307), 0u);
    // The filled channels survive a 16-bit display.
    EXPECT_EQ(DisplayColour(false, FillZeroChannels(false, 0)), 0x080408u);

    EXPECT_TRUE(ColoursMatch(true, 0x00102030, 0x00102030));
    EXPECT_FALSE(ColoursMatch(true, 0x00102030, 0x00102031));
    // A difference of 12 in one channel still matches and 13 does not. Starting from 0x40, neither
    // adding nor subtracting carries into the next channel.
    for (int shift : {0, 8, 16})
    {
        EXPECT_TRUE(ColoursMatch(false, 0x00404040, 0x00404040 + (12u << shift))) << shift;
        EXPECT_TRUE(ColoursMatch(false, 0x00404040, 0x00404040 - (12u << shift))) << shift;
        EXPECT_FALSE(ColoursMatch(false, 0x00404040, 0x00404040 + (13u << shift))) << shift;
    }
    EXPECT_TRUE(IsTrueColour(1, 24));
    EXPECT_FALSE(IsTrueColour(1, 16));
}

TEST(PackPixels16, ChannelDepthsAndWholePixelsOnly)
{
    // Pixels as bytes blue, green, red, alpha.
    std::vector<uint8_t> buffer = {0xFF, 0x00, 0xFF, 0xAA, 0x00, 0xFF, 0x00,
                                   0xAA, 0x18, 0x84, 0x42, 0xAA, 0x77};
    // Packing is done in place: pixel k is read from byte 4k and written at 2k, so the writes stay
    // behind the reads. The 13 bytes hold three pixels, whose results fill the first 6 bytes.
    PackPixels16(buffer.data(), buffer.size(), 5, 6, 5);
    auto word = [&](size_t k) { return static_cast<uint16_t>(buffer[2 * k] | buffer[2 * k + 1] << 8); };
    EXPECT_EQ(word(0), 0xF81F); // magenta
    EXPECT_EQ(word(1), 0x07E0); // green
    EXPECT_EQ(word(2), (0x42 >> 3) << 11 | (0x84 >> 2) << 5 | 0x18 >> 3);
    // The byte past the last whole pixel is not a pixel.
    EXPECT_EQ(buffer[12], 0x77);

    std::vector<uint8_t> fives = {0xFF, 0xFF, 0xFF, 0, 0x00, 0x08, 0x00, 0};
    PackPixels16(fives.data(), fives.size(), 5, 5, 5);
    // With 5 bits for each channel the top bit stays clear, so white is 0x7FFF. Green 8 becomes 1
    // at bit 5, where 6 bits would have made it 2.
    EXPECT_EQ(static_cast<uint16_t>(fives[0] | fives[1] << 8), 0x7FFF);
    EXPECT_EQ(static_cast<uint16_t>(fives[2] | fives[3] << 8), 1 << 5);

    std::vector<uint8_t> short3 = {1, 2, 3};
    // Fewer than four bytes make no pixel, so the buffer is unchanged; an empty buffer may be
    // null.
    PackPixels16(short3.data(), short3.size(), 5, 6, 5);
    EXPECT_EQ(short3, (std::vector<uint8_t>{1, 2, 3}));
    PackPixels16(nullptr, 0, 5, 6, 5);
}

// ---- Names ----

TEST(MakeNextName, NextOfTheSeries)
{
    struct Case
    {
        std::u16string in, out;
    };
    // The number after the last underscore is raised by one, and letters after it are dropped, as
    // in Arm_12b. Without a number, or with 0, "_1" is appended instead. Numbers too large for an
    // int are held at 2147483647 before the addition, which must itself be done in a wider type or
    // it would overflow.
    const Case cases[] = {
        {u"Name", u"Name_1"},
        {u"Name_4", u"Name_5"},
        {u"Name_0", u"Name_0_1"},
        {u"A_b", u"A_b_1"},
        {u"Gear_9", u"Gear_10"},
        {u"a_1_2", u"a_1_3"},
        {u"Arm_12b", u"Arm_13"},
        {u"Arm_", u"Arm__1"},
        {u"", u"_1"},
        {u"Zahnräder_3", u"Zahnräder_4"},
        {u"Unit_2147483647", u"Unit_2147483648"},
        {u"Unit_99999999999999999999", u"Unit_2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(MakeNextName(c.in) == c.out) << std::string(c.in.begin(), c.in.end());
}
