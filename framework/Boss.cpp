// The cylindrical boss (hub) that many parts carry: four pieces of a thick
// walled cylinder with radial set-screw holes, ring disks at its ends and a
// thread in the bore when asked; and the set-up of its three holes.

#include "framework/Part.h"

#include "framework/Boss.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace
{

// At this step the flank of an unsplit quarter, 45 degrees to one side of its middle, is cut into
// four facets.
constexpr double kWallStep = 0.19634954084936207;  // pi / 16
// Fourteen steps make the full circle, so sample 7 falls at half a turn. The drawing code relies
// on that: samples 0 to 7 are the lower half of the radial hole and 7 to 14 the upper half.
constexpr double kSampleStep = 0.4487989505128276; // 2 pi / 14
constexpr int kSamples = SHubPiece::kSamples;
constexpr double kThreadRoot = 0.0625;
constexpr double kThreadCrest = 0.078125;
constexpr double kTappedRadius = 0.0625;
constexpr double kBossBore = 0.0815;

// A hole wider than the wall would take the root of a negative number, and
// a gap wider than the piece the arc cosine of more than 1.
double SafeRoot(double value)
{
    return std::sqrt(std::max(0.0, value));
}

double SafeArcCos(double value)
{
    return std::acos(std::clamp(value, -1.0, 1.0));
}

using CVec = SHubPiece::CVec;

void Vertex(double x, double y, double z)
{
    glVertex3d(x, y, z);
}

void Vertex(const CVec& v)
{
    glVertex3d(v[0], v[1], v[2]);
}

void Normal(const CVec& n)
{
    glNormal3d(n[0], n[1], n[2]);
}

// How many turns a thread of the given length has: 32 per inch.
int ThreadTurns(double length)
{
    // The count is cut to whole turns: 0.1875 gives 6, and 0.04 gives 1.28 and so 1. The range
    // test comes before the conversion because a double outside the range of int has no defined
    // result; zero, negative and NaN lengths all end as 0 turns.
    const double turns = 32 * length;
    return turns > 0 && turns < 1e6 ? int(turns) : 0;
}

} // namespace

// The low bits of shape choose the four pieces and bit 0x10 adds the bore thread. Only code 4
// passes e to the pieces as their bore and f as the slot's radius; the other codes build the
// pieces on kBossBore, and e then matters for the disks and, with code 2, for the gap in the
// thread.
void CPart::DrawBoss(CRenderState& state, double radius, double length, double crossLevel, int bottomDisc,
                     int topDisc, int shape, double e, double f)
{
    const double r = radius;
    const double h = length;
    const double c = crossLevel;
    NameForPicking();
    glPushMatrix();
    const int code = shape & ~0x10;
    const bool threaded = (shape & 0x10) != 0;
    if (code == 4)
    {
        // The slot's centre lies at f + 0.0625 and its radius is f, so its lowest point is at
        // height 0.0625 whatever f is. The bit 0x10 in all four codes makes the pieces draw their
        // own top faces, which a plain ring could not do across the open slot.
        DrawHubQuarter(state, r, h, f + 0.0625, 0x18, 0, e, f);
        glRotatef(90, 0, 0, 1);
        DrawHubQuarter(state, r, h, c, 0x11, 0, e, 0);
        glRotatef(90, 0, 0, 1);
        DrawHubQuarter(state, r, h, c, 0x10, 0, e, 0);
        glRotatef(90, 0, 0, 1);
        DrawHubQuarter(state, r, h, c, 0x11, 0, e, 0);
    }
    else
    {
        // Pieces a half turn apart share a code. Code 0 gives two tapped holes and two solid
        // pieces, code 1 four tapped holes, code 2 two tapped holes between two plain ones, and
        // code 3 no radial holes.
        const unsigned q1 = code == 2 ? 5 : code == 3 ? 0 : 1;
        const unsigned q2 = code == 3 ? 0 : unsigned(code);
        DrawHubQuarter(state, r, h, c, q1, 0, kBossBore, 0);
        glRotatef(90, 0, 0, 1);
        DrawHubQuarter(state, r, h, c, q2, 0, kBossBore, 0);
        glRotatef(90, 0, 0, 1);
        DrawHubQuarter(state, r, h, c, q1, 0, kBossBore, 0);
        glRotatef(90, 0, 0, 1);
        DrawHubQuarter(state, r, h, c, q2, 0, kBossBore, 0);
    }
    glPopMatrix();

    // With a thread the disks reach in to kThreadRoot, the smaller of the two thread radii, so
    // that they cover the thread's ends.
    const double inner = threaded ? kThreadRoot : e;
    if (bottomDisc)
        DrawDisk(state, inner, r, 1, 0, 32, 1, 0);
    if (topDisc)
    {
        glTranslated(0, 0, h);
        DrawDisk(state, inner, r, 1, 1, 32, 1, 0);
        glTranslated(0, 0, -h);
    }
    if (threaded)
    {
        // Kept inside a push: the caller finds the matrix as it left it.
        glPushMatrix();
        if (code == 3)
            DrawThread(state, kThreadRoot, kThreadCrest, h, ThreadTurns(h), 20, 0, 0, 0, 1);
        else
        {
            // The thread is left out for t below and above the radial holes, so that it does not
            // run across their openings. With h 0.5, c 0.25 and t 0.0625, each part is 0.1875 long
            // and has 6 turns.
            const double t = code == 2 ? e : 0.0625;
            DrawThread(state, kThreadRoot, kThreadCrest, c - t, ThreadTurns(c - t), 20, 0, 0, 0, 1);
            glTranslated(0, 0, c + t);
            DrawThread(state, kThreadRoot, kThreadCrest, h - c - t, ThreadTurns(h - c - t), 20, 0, 0, 0, 1);
        }
        glPopMatrix();
    }
}

// Computes everything that depends on the shape of the radial hole and issues no drawing calls.
// Sizes that do not fit together are limited rather than refused.
SHubPiece MakeHubPiece(double a, double d, unsigned e, double f, double g, double h)
{
    SHubPiece piece;
    piece.gap = f != 0;
    piece.gapHalf = f / 2;
    // The span is the direction in which the outer circle meets the plane y = gapHalf. Radius 0.25
    // with a gap of 0.25 gives arccos 0.5, or 60 degrees to each side; a gap as wide as the whole
    // cylinder gives 0.
    piece.span = piece.gap ? SafeArcCos(piece.gapHalf / a) : std::numbers::pi / 4;
    piece.topFace = (e & 0x10) != 0;
    piece.hole = e & ~0x10u;
    const unsigned w = piece.hole;
    // Odd codes are tapped and get the fixed radius, other hole codes get the bore's radius. Code
    // 0 keeps radius 0, which puts every sample at x = 0, so the faces on either side meet and the
    // piece closes without a special case.
    if (h == 0)
    {
        if (w != 0 && (e & 1))
            h = kTappedRadius;
        else if (w != 0)
            h = g;
    }
    piece.holeRadius = h;
    // atan2 copes with a bore of 0, where a division would not.
    const double angleX = std::atan2(h, a);
    const double angleY = std::atan2(h, g);
    double t = 0;
    for (int k = 0; k < kSamples; ++k, t += kSampleStep)
    {
        const double x = h * std::cos(t);
        // The minus sign puts the first half turn below the hole's centre. Sample 0 is the edge at
        // x = h and sample 7 the edge at x = -h, both at height d.
        const double z = d - h * std::sin(t);
        piece.outer[k] = {x, SafeRoot(a * a - x * x), z};
        double y = piece.gap ? piece.gapHalf : SafeRoot(g * g - x * x);
        // The inner edge is moved out to the plane y = g at least, so the tapped hole of code 5
        // starts flat, clear of the bore and of the bore-sized plain holes in the neighbouring
        // pieces.
        if (w == 5)
            y = std::max(y, g);
        // A plain hole as wide as the bore would bring y down to 0 at its edges, far outside this
        // quarter. The lower limit is the y at which the bore meets the quarter's 45 degree
        // border, 0.0576 for a bore of 0.0815.
        if (w == 2)
            y = std::max(y, g / std::sqrt(2.0));
        piece.inner[k] = {x, y, z};
        // Points from the hole's wall towards its axis, since the wall is seen from inside the
        // hole.
        piece.wallNormals[k] = {-std::cos(t), 0, std::sin(t)};
        piece.outerNormals[k] = {std::cos(t) * std::sin(angleX), std::cos(std::cos(t) * angleX), 0};
        piece.innerNormals[k] =
            piece.gap ? CVec{0, -1, 0}
                      : CVec{-std::cos(t) * std::sin(angleY), -std::cos(std::cos(t) * angleY), 0};
    }
    // Sample 3 is next to the middle of the hole, where the bore's surface is farthest out, and
    // sample 0 is where the outer surface is lowest. The thread therefore fits between the two
    // curved surfaces: radii 0.25 and 0.0815 with a 0.0625 hole give a depth of about 0.162 and 5
    // turns.
    piece.holeStart = piece.gap ? piece.gapHalf : piece.inner[3][1];
    piece.holeDepth = piece.outer[0][1] - piece.holeStart;
    return piece;
}

// Draws one piece centred on +y, so the caller turns the matrix for the others. Each filled or
// outlined section applies its own material or line style first and is skipped when that call
// returns 0.
void CPart::DrawHubQuarter(CRenderState& state, double a, double b, double d, unsigned e, double f, double g,
                           double h)
{
    // Written as a negation so that NaN is turned away too; the normals below divide by this
    // radius.
    if (!(a > 0))
        return;
    const SHubPiece piece = MakeHubPiece(a, d, e, f, g, h);
    const bool gap = piece.gap;
    const double u = piece.gapHalf;
    const double v = piece.span;
    const bool top = piece.topFace;
    const unsigned w = piece.hole;
    const auto& outer = piece.outer;
    const auto& innerPoint = piece.inner;
    const auto& wallNormal = piece.wallNormals;
    const auto& outerNormal = piece.outerNormals;
    const auto& innerNormal = piece.innerNormals;
    const CVec& o0 = outer[0];
    const CVec& o7 = outer[7];
    const CVec& i0 = innerPoint[0];
    const CVec& i7 = innerPoint[7];
    const double holeStart = piece.holeStart;
    const double holeDepth = piece.holeDepth;

    auto material = [&] { return ApplySecondMaterial(state) != 0; };
    auto outlineStyle = [&] { return ApplySecondOutlineStyle(state) != 0; };

    // 1. The outer and inner faces between the hole and the bottom and top.
    if (material())
    {
        glBegin(GL_QUAD_STRIP);
        for (int k = 0; k <= 7; ++k)
        {
            Normal(outerNormal[k]);
            Vertex(outer[k]);
            Vertex(outer[k][0], outer[k][1], 0);
        }
        // A slot is open upwards, so nothing is drawn above it. For the others sample 7 comes a
        // second time, and the strip passes from the lower to the upper part along one vertical
        // line, as a quad without area.
        if (w != 8)
            for (int k = 7; k < kSamples; ++k)
            {
                Normal(outerNormal[k]);
                Vertex(outer[k]);
                Vertex(outer[k][0], outer[k][1], b);
            }
        glEnd();
        CPart::EndPrimitiveRun();
        // The vertices of each pair come in the opposite order to the outer face, because this
        // face is seen from the bore and must wind the other way.
        glBegin(GL_QUAD_STRIP);
        for (int k = 0; k <= 7; ++k)
        {
            Normal(innerNormal[k]);
            Vertex(innerPoint[k][0], innerPoint[k][1], 0);
            Vertex(innerPoint[k]);
        }
        if (w != 8)
            for (int k = 7; k < kSamples; ++k)
            {
                Normal(innerNormal[k]);
                Vertex(innerPoint[k][0], innerPoint[k][1], b);
                Vertex(innerPoint[k]);
            }
        glEnd();
        CPart::EndPrimitiveRun();
    }

    // 2. The walls on either side of the hole, each ended at its edge.
    const double mGap = SafeRoot(a * a - f * f / 4);
    if (material())
    {
        // Together with the limit on x this stops each wall at the hole. Directions that fall
        // inside the hole all land on its edge and add only quads without area, so the loops need
        // no separate end point for each hole size.
        auto clampY = [](double y, double limit)
        { return std::clamp(y, -std::fabs(limit), std::fabs(limit)); };
        glBegin(GL_QUAD_STRIP);
        for (double phi = v; phi >= 0; phi -= kWallStep)
        {
            const double px = std::max(a * std::sin(phi), o0[0]);
            const double py = clampY(a * std::cos(phi), o0[1]);
            glNormal3d(px / a, py / a, 0);
            Vertex(px, py, b);
            Vertex(px, py, 0);
        }
        glEnd();
        CPart::EndPrimitiveRun();
        glBegin(GL_QUAD_STRIP);
        // The other flank, given as angles just below a full turn. The small allowance keeps
        // rounding in the repeated addition from dropping the last step. As x now grows along the
        // strip, the bottom vertex comes first to keep the winding of the first flank.
        for (double phi = 2 * std::numbers::pi - v; phi <= 2 * std::numbers::pi + 0.0001; phi += kWallStep)
        {
            const double px = std::min(a * std::sin(phi), o7[0]);
            const double py = clampY(a * std::cos(phi), o0[1]);
            glNormal3d(px / a, py / a, 0);
            Vertex(px, py, 0);
            Vertex(px, py, b);
        }
        glEnd();
        CPart::EndPrimitiveRun();
        // A solid piece has a bore radius of 0; its normals become 0 instead of infinite.
        const double gInv = g != 0 ? 1 / g : 0;
        glBegin(GL_QUAD_STRIP);
        for (double phi = 0; phi <= v; phi += kWallStep)
        {
            const double px = std::max(g * std::sin(phi), i0[0]);
            const double py = clampY(g * std::cos(phi), i0[1]);
            glNormal3d(-px * gInv, -py * gInv, 0);
            Vertex(px, py, b);
            Vertex(px, py, 0);
        }
        glEnd();
        CPart::EndPrimitiveRun();
        glBegin(GL_QUAD_STRIP);
        for (double phi = 2 * std::numbers::pi - v; phi <= 2 * std::numbers::pi + 0.0001; phi += kWallStep)
        {
            const double px = std::min(g * std::sin(phi), i7[0]);
            const double py = clampY(g * std::cos(phi), i0[1]);
            glNormal3d(-px * gInv, -py * gInv, 0);
            Vertex(px, py, b);
            Vertex(px, py, 0);
        }
        glEnd();
        CPart::EndPrimitiveRun();
        if (gap)
        {
            // The flat face of the split, in two parts that leave the width of the radial hole
            // free between them.
            glBegin(GL_QUADS);
            glNormal3d(0, -1, 0);
            Vertex(-mGap, u, 0);
            Vertex(-i0[0], u, 0);
            Vertex(-i0[0], u, b);
            Vertex(-mGap, u, b);
            Vertex(i0[0], u, 0);
            Vertex(mGap, u, 0);
            Vertex(mGap, u, b);
            Vertex(i0[0], u, b);
            glEnd();
            CPart::EndPrimitiveRun();
            glBegin(GL_POLYGON);
            glNormal3d(0, 0, 1);
            for (double phi = v; phi >= -v; phi -= kWallStep)
                Vertex(a * std::sin(phi), a * std::cos(phi), b);
            glEnd();
            CPart::EndPrimitiveRun();
        }
    }

    // 3. The outline of a split piece.
    if (gap && outlineStyle())
    {
        glBegin(GL_LINE_LOOP);
        Vertex(-mGap, u, 0);
        Vertex(-mGap, u, b);
        Vertex(mGap, u, b);
        Vertex(mGap, u, 0);
        glEnd();
        CPart::EndPrimitiveRun();
        glBegin(GL_LINE_LOOP);
        for (double phi = v; phi >= -v; phi -= kWallStep)
            Vertex(a * std::sin(phi), a * std::cos(phi), b);
        glEnd();
        CPart::EndPrimitiveRun();
        glBegin(GL_LINES);
        Vertex(a * std::sin(v), u, 0);
        Vertex(a, 0, 0);
        Vertex(-a * std::sin(v), u, 0);
        Vertex(-a, 0, 0);
        glEnd();
        CPart::EndPrimitiveRun();
    }

    // 4. The piece's own top face.
    const double arcStep = v / 16;
    // A span of 0, from a gap as wide as the cylinder, would make the step 0 and the loops below
    // endless.
    if (top && arcStep > 0)
    {
        if (w == 8)
        {
            // The slot cuts the top face in two, so each side has its own pair of point functions.
            // They hold x at the slot's edge in the same way as the walls do, which makes face and
            // wall meet there.
            auto firstOuter = [&](double phi) {
                return CVec{std::max(a * std::sin(phi), o0[0]), std::min(a * std::cos(phi), o0[1]), b};
            };
            auto firstInner = [&](double phi) {
                return CVec{std::max(g * std::sin(phi), i0[0]), std::min(g * std::cos(phi), i0[1]), b};
            };
            auto secondOuter = [&](double phi) {
                return CVec{std::min(a * std::sin(phi), o7[0]), std::min(a * std::cos(phi), o7[1]), b};
            };
            auto secondInner = [&](double phi) {
                return CVec{std::min(g * std::sin(phi), i7[0]), std::min(g * std::cos(phi), i7[1]), b};
            };
            if (material())
            {
                glNormal3d(0, 0, 1);
                glBegin(GL_QUAD_STRIP);
                for (double phi = 0; phi <= v + 0.001; phi += arcStep)
                {
                    Vertex(firstOuter(phi));
                    Vertex(firstInner(phi));
                }
                glEnd();
                CPart::EndPrimitiveRun();
                glBegin(GL_QUAD_STRIP);
                for (double phi = -v; phi < 0; phi += arcStep)
                {
                    Vertex(secondOuter(phi));
                    Vertex(secondInner(phi));
                }
                glEnd();
                CPart::EndPrimitiveRun();
            }
            if (outlineStyle())
            {
                // Takes its end and whether the end counts from the caller, so that each outline
                // visits the same angles as the filled strip it borders.
                auto strip = [&](auto point, double from, double to, bool inclusive)
                {
                    glBegin(GL_LINE_STRIP);
                    for (double phi = from; inclusive ? phi <= to : phi < to; phi += arcStep)
                        Vertex(point(phi));
                    glEnd();
                    CPart::EndPrimitiveRun();
                };
                strip(firstInner, 0, v + 0.001, true);
                strip(firstOuter, 0, v + 0.001, true);
                strip(secondInner, -v, 0, false);
                strip(secondOuter, -v, 0, false);
            }
        }
        else
        {
            if (material())
            {
                glNormal3d(0, 0, 1);
                glBegin(GL_QUAD_STRIP);
                for (double phi = -v; phi <= v + 0.0001; phi += arcStep)
                {
                    Vertex(a * std::sin(phi), a * std::cos(phi), b);
                    Vertex(g * std::sin(phi), g * std::cos(phi), b);
                }
                glEnd();
                CPart::EndPrimitiveRun();
            }
            if (outlineStyle())
            {
                glBegin(GL_LINE_STRIP);
                for (double phi = -v; phi <= v + 0.0001; phi += arcStep)
                    Vertex(a * std::sin(phi), a * std::cos(phi), b);
                glEnd();
                CPart::EndPrimitiveRun();
                glBegin(GL_LINE_STRIP);
                for (double phi = -v; phi <= v + 0.0001; phi += arcStep)
                    Vertex(g * std::sin(phi), g * std::cos(phi), b);
                glEnd();
                CPart::EndPrimitiveRun();
            }
        }
    }

    // 5. The radial hole's own wall: tapped, plain or an open slot.
    if (w & 1)
    {
        // The calls act on the thread in reverse order: it is moved out to holeStart along its own
        // z axis, turned so that this axis points along +y, and then raised to the hole's height
        // d.
        glPushMatrix();
        glTranslated(0, 0, d);
        glRotated(-90, 1, 0, 0);
        glTranslated(0, 0, holeStart);
        DrawThread(state, kThreadRoot, kThreadCrest, holeDepth, ThreadTurns(holeDepth), 20, 0, 0, 1, 1);
        glPopMatrix();
        if (material())
        {
            // The thread ends at one flat level while the outer surface is curved. This collar
            // fills the rest of the hole's wall, from nothing at the sides to its greatest height
            // in the middle.
            glBegin(GL_QUAD_STRIP);
            for (int k = 0; k < kSamples; ++k)
            {
                Normal(wallNormal[k]);
                Vertex(outer[k][0], o0[1], outer[k][2]);
                Vertex(outer[k]);
            }
            glEnd();
            CPart::EndPrimitiveRun();
            // The same collar at the bore end. A split piece needs none, as its hole starts in a
            // flat plane.
            if (!gap)
            {
                glBegin(GL_QUAD_STRIP);
                for (int k = 0; k < kSamples; ++k)
                {
                    Normal(wallNormal[k]);
                    Vertex(innerPoint[k]);
                    Vertex(innerPoint[k][0], innerPoint[3][1], innerPoint[k][2]);
                }
                glEnd();
                CPart::EndPrimitiveRun();
            }
        }
    }
    else if (w == 2)
    {
        if (material())
        {
            glBegin(GL_QUAD_STRIP);
            for (int k = 0; k < kSamples; ++k)
            {
                Normal(wallNormal[k]);
                Vertex(innerPoint[k]);
                Vertex(outer[k]);
            }
            glEnd();
            CPart::EndPrimitiveRun();
        }
    }
    else if (w == 8)
    {
        if (material())
        {
            // The strip is a U: down the side at x = h, round the lower samples 0 to 7, and up the
            // side at x = -h.
            glBegin(GL_QUAD_STRIP);
            glNormal3d(1, 0, 0);
            Vertex(i0[0], i0[1], b);
            Vertex(o0[0], o0[1], b);
            for (int k = 0; k <= 7; ++k)
            {
                Normal(wallNormal[k]);
                Vertex(innerPoint[k]);
                Vertex(outer[k]);
            }
            glNormal3d(-1, 0, 0);
            Vertex(i7[0], i7[1], b);
            Vertex(o7[0], o7[1], b);
            glEnd();
            CPart::EndPrimitiveRun();
        }
    }

    // 6. The edges of a plain hole and of a slot; a tapped hole has none.
    if ((w == 2 || w == 8) && outlineStyle() && !IsDrawnAsOutline(state))
    {
        if (w == 2)
        {
            // The last sample equals the first, so the segment that closes the loop has no length.
            glBegin(GL_LINE_LOOP);
            for (const CVec& point : outer)
                Vertex(point);
            glEnd();
            CPart::EndPrimitiveRun();
            glBegin(GL_LINE_LOOP);
            for (const CVec& point : innerPoint)
                Vertex(point);
            glEnd();
            CPart::EndPrimitiveRun();
        }
        else
        {
            // One loop takes in both rims: along the outer edge from top to top, across the wall,
            // back along the inner edge with the samples reversed, and across the wall again where
            // the loop closes.
            glBegin(GL_LINE_LOOP);
            Vertex(o0[0], o0[1], b);
            for (int k = 0; k <= 7; ++k)
                Vertex(outer[k]);
            Vertex(o7[0], o7[1], b);
            Vertex(i7[0], i7[1], b);
            for (int k = 7; k >= 0; --k)
                Vertex(innerPoint[k]);
            Vertex(i0[0], i0[1], b);
            glEnd();
            CPart::EndPrimitiveRun();
        }
    }
}

// The holes must already be in m_holes; this only sets them up. The two set-screw holes are the
// last two of the list, and the bore is the first or the one just before them. Any others are left
// alone.
void CPart::PlaceBossHoles(const CTriplet& base, double length, double radius, double crossFromEnd,
                           double angle, int lastThree, double boreRadius, int boreKind)
{
    const int count = int(m_holes.size());
    // Fewer would make one hole both the bore and a set-screw hole.
    if (count < 3)
        throw std::invalid_argument("a boss needs three holes");
    // The set-screw holes are centred halfway through the wall and are as long as the wall is
    // thick: radius 0.25 and bore 0.05 give a centre 0.15 from the axis and a length of 0.2.
    const double r = (radius + boreRadius) / 2;
    const double d = angle * std::numbers::pi / 180;
    // A negative length describes a boss that runs towards -z. Half of it still leads to the
    // middle, while the hole itself gets the positive value: -0.5 gives a centre at base.z - 0.25
    // and a length of 0.5.
    GetHole(lastThree ? count - 3 : 0)
        ->InitVirtual(this, CTriplet(base.x, base.y, base.z + length / 2), CTriplet(0, 0, 0),
                      boreKind ? 1 : 0, std::fabs(length), 0, 0);
    // Measured back from the far end of the boss, unlike crossLevel in DrawBoss, which counts from
    // z = 0.
    const double z = base.z + length - crossFromEnd;
    // The angle runs from +y towards +x, so 0 places this hole on the +y side. The next one lies
    // opposite, with both offsets and both rotations negated.
    GetHole(count - 2)->InitVirtual(this, CTriplet(base.x + r * std::sin(d), base.y + r * std::cos(d), z),
                                    CTriplet(90, -angle, 0), 1, radius - boreRadius, 0, 0);
    GetHole(count - 1)->InitVirtual(this, CTriplet(base.x - r * std::sin(d), base.y - r * std::cos(d), z),
                                    CTriplet(-90, angle, 0), 1, radius - boreRadius, 0, 0);
}
