#include "framework/Geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <unordered_map>

#include "framework/Matrix.h"

namespace
{

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDegreesToRadians = std::numbers::pi / 180.0;

// Arc step when no segment count is given: 5 degrees at radius 1, so that a
// step's arc length is the same whatever the radius.
constexpr double kArcStepLength = 0.08726646259971647;
// Bounds an arc whose radius is so small that the step count would be absurd.
constexpr int kMaxArcSteps = 1 << 16;

inline float At(const float* m, int row, int column)
{
    return m[column * 4 + row];
}

// Determinant of the 3x3 minor of m that leaves out one row and one column.
float Minor3(const float* m, int skipRow, int skipColumn)
{
    int rows[3], columns[3];
    for (int i = 0, r = 0, c = 0; i < 4; ++i)
    {
        if (i != skipRow)
            rows[r++] = i;
        if (i != skipColumn)
            columns[c++] = i;
    }
    auto a = [&](int r, int c) { return At(m, rows[r], columns[c]); };
    return a(0, 0) * (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) -
           a(0, 1) * (a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0)) +
           a(0, 2) * (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
}

float Cofactor(const float* m, int row, int column)
{
    const float minor = Minor3(m, row, column);
    return ((row + column) & 1) != 0 ? -minor : minor;
}

void AppendPair(COutline& outline, const CPoint3& top, const CPoint3& bottom)
{
    outline.m_top.push_back(top);
    outline.m_bottom.push_back(bottom);
}

// The point with x, y or both negated, as a mirror about the axis asks.
CPoint3 Mirrored(const CPoint3& p, bool negateX, bool negateY)
{
    return {negateX ? -p[0] : p[0], negateY ? -p[1] : p[1], p[2]};
}

// Appends source's points and normals mirrored, in order or last to first.
// source may be outline itself: only the entries present at the start are
// read, by index, after room has been made for the new ones.
void AppendMirrored(COutline& outline, CPointArray& normals, const COutline& source,
                    const CPointArray& sourceNormals, bool reverse, bool negateX, bool negateY)
{
    const size_t points = std::min(source.m_top.size(), source.m_bottom.size());
    const size_t normalCount = sourceNormals.size();
    outline.Reserve(outline.GetSize() + points);
    normals.reserve(normals.size() + normalCount);
    for (size_t i = 0; i < points; ++i)
    {
        const size_t k = reverse ? points - 1 - i : i;
        const CPoint3 top = Mirrored(source.m_top[k], negateX, negateY);
        const CPoint3 bottom = Mirrored(source.m_bottom[k], negateX, negateY);
        AppendPair(outline, top, bottom);
    }
    for (size_t i = 0; i < normalCount; ++i)
    {
        const size_t k = reverse ? normalCount - 1 - i : i;
        const CPoint3 normal = Mirrored(sourceNormals[k], negateX, negateY);
        normals.push_back(normal);
    }
}

// The number of steps of an arc span, or 0 when the span is shorter than one
// step (or the values make no arc at all).
int ArcSteps(double span, double step)
{
    const double steps = span / step;
    if (!(steps >= 1.0))
        return 0;
    if (steps >= kMaxArcSteps)
        return kMaxArcSteps;
    return static_cast<int>(steps);
}

void AddArcPoint(double cx, double cy, double r, double r2, double thickness, double a, double normalSign,
                 COutline& outline, CPointArray& normals)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    AddOutlinePoint(cx + r * c, cy + r * s, thickness, normalSign * c, normalSign * s, 0.0, outline, normals,
                    cx + r2 * c, cy + r2 * s);
}

} // namespace

// ---- Vectors and planes ----

int Orientation2D(const CTriplet& p1, const CTriplet& p2, const CTriplet& p3)
{
    return (p2.x - p1.x) * (p3.y - p1.y) > (p3.x - p1.x) * (p2.y - p1.y) ? 1 : -1;
}

bool SegmentsCross(const CTriplet& p1, const CTriplet& p2, const CTriplet& p3, const CTriplet& p4)
{
    return Orientation2D(p1, p2, p3) * Orientation2D(p1, p2, p4) <= 0 &&
           Orientation2D(p3, p4, p1) * Orientation2D(p3, p4, p2) <= 0;
}

void PlaneNormal(const double p0[3], const double p1[3], const double p2[3], double out[3])
{
    const double u[3] = {p0[0] - p1[0], p0[1] - p1[1], p0[2] - p1[2]};
    const double v[3] = {p1[0] - p2[0], p1[1] - p2[1], p1[2] - p2[2]};
    out[0] = u[1] * v[2] - u[2] * v[1];
    out[1] = u[2] * v[0] - u[0] * v[2];
    out[2] = u[0] * v[1] - u[1] * v[0];
    NormaliseVector(out);
}

void PlaneNormalFromPoints(const double points[9], double out[3])
{
    PlaneNormal(points, points + 3, points + 6, out);
}

void NormaliseVector(double v[3])
{
    double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length == 0.0)
        length = 1.0;
    v[0] /= length;
    v[1] /= length;
    v[2] /= length;
}

void MakeClipPlane(double x, double y, double direction, double tilt, double out[4], double side)
{
    const double d = direction * kDegreesToRadians;
    const double t = tilt * kDegreesToRadians;
    out[0] = std::cos(d) * std::cos(t) * side;
    out[1] = std::sin(d) * std::cos(t) * side;
    out[2] = std::sin(t) * side;
    out[3] = -(out[0] * x + out[1] * y);
}

// ---- Matrices ----

void SetIdentityF(float m[16])
{
    for (int i = 0; i < 16; ++i)
        m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void SetIdentityD(double m[16])
{
    for (int i = 0; i < 16; ++i)
        m[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

void MakeTranslationMatrix(float out[16], const CTriplet& t)
{
    SetIdentityF(out);
    out[12] = static_cast<float>(t.x);
    out[13] = static_cast<float>(t.y);
    out[14] = static_cast<float>(t.z);
}

void MatrixToFloat(float out[16], const double in[16])
{
    for (int i = 0; i < 16; ++i)
        out[i] = static_cast<float>(in[i]);
}

void MatrixToDouble(double out[16], const float in[16])
{
    for (int i = 0; i < 16; ++i)
        out[i] = in[i];
}

void GetMatrixPosition(const float m[16], CTriplet& out)
{
    out.x = m[12];
    out.y = m[13];
    out.z = m[14];
}

void GetMatrixAngles(const float m[16], CTriplet& out)
{
    // The trigonometry runs in double on the float elements; each angle is
    // then rounded to float, as the angles have always been.
    const double m8 = std::clamp(static_cast<double>(m[8]), -1.0, 1.0);
    out.x = static_cast<float>(std::atan2(static_cast<double>(m[9]), static_cast<double>(m[10])));
    out.y = static_cast<float>(-std::asin(m8));
    out.z = static_cast<float>(std::atan2(static_cast<double>(m[4]), static_cast<double>(m[0])));
}

void RemoveTranslation(const float m[16], float out[16])
{
    if (out != m)
        std::memcpy(out, m, sizeof(float) * 16);
    out[3] = out[7] = out[11] = 0.0f;
    out[12] = out[13] = out[14] = 0.0f;
}

void RemoveTranslation(float m[16])
{
    RemoveTranslation(m, m);
}

bool MatricesEqual(const float a[16], const float b[16])
{
    for (int i = 0; i < 16; ++i)
    {
        const float difference = a[i] - b[i];
        if (!(std::fabs(difference) <= 1e-5))
            return false;
    }
    return true;
}

void MultiplyMatrices(const float a[16], const float b[16], float out[16])
{
    CMatrixStack::Multiply(a, b, out);
}

void MultiplyMatricesD(const double a[16], const double b[16], double out[16])
{
    double r[16];
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
        {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[4 * k + row] * b[4 * column + k];
            r[4 * column + row] = sum;
        }
    std::memcpy(out, r, sizeof(r));
}

bool MultiplyInverse(const float a[16], const float b[16], float out[16])
{
    float inverse[16];
    const bool invertible = InvertMatrix(a, inverse);
    CMatrixStack::Multiply(inverse, b, out);
    return invertible;
}

bool InvertMatrix(const float m[16], float out[16])
{
    if (InverseByCofactors(out, m))
        return true;
    SetIdentityF(out);
    return false;
}

bool InvertMatrix(float m[16])
{
    return InvertMatrix(m, m);
}

float Determinant4(const float m[16])
{
    float determinant = 0.0f;
    for (int column = 0; column < 4; ++column)
        determinant += At(m, 0, column) * Cofactor(m, 0, column);
    return determinant;
}

bool InverseByCofactors(float out[16], const float m[16])
{
    const float determinant = Determinant4(m);
    if (determinant == 0.0f || !std::isfinite(1.0f / determinant))
        return false;
    float inverse[16];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            inverse[row * 4 + column] = Cofactor(m, row, column) / determinant; // transposed
    std::memcpy(out, inverse, sizeof(inverse));
    return true;
}

int GetZAxisSign(const float a[16], const float b[16])
{
    float relative[16];
    MultiplyInverse(a, b, relative);
    CMatrixStack stack;
    stack.LoadMatrix(relative);
    stack.Translate(0.0f, 0.0f, 1e-5f);
    return relative[14] >= stack.Top()[14] ? 1 : -1;
}

int FacingSign(const float a[16], const float b[16])
{
    float bInA[16], aInB[16];
    MultiplyInverse(a, b, bInA);
    MultiplyInverse(b, a, aInB);
    CTriplet p, q;
    GetMatrixPosition(bInA, p);
    GetMatrixPosition(aInB, q);
    // Frames level with each other (gears side by side) give heights that are
    // rounding noise; taken as they come, the sign would flip from one step
    // of a turn to the next. Level counts as level, as it would exactly.
    constexpr double kLevel = 1e-4;
    const double pz = std::fabs(p.z) < kLevel ? 0.0 : p.z;
    const double qz = std::fabs(q.z) < kLevel ? 0.0 : q.z;
    // Level frames on parallel axes say nothing by their heights: the axes
    // decide, as the heights do once the frames stand apart. Pointing the
    // same way is -1. Crossed axes keep the product.
    if (pz == 0.0 && qz == 0.0 && std::fabs(bInA[10]) > 0.5f)
        return bInA[10] > 0.0f ? -1 : 1;
    return qz * pz >= 0.0 ? 1 : -1;
}

// ---- Outline builders ----

void AddOutlinePoint(double x, double y, double t, double nx, double ny, double nz, COutline& outline,
                     CPointArray& normals, double x2, double y2)
{
    if (x2 == DBL_MAX)
        x2 = x;
    if (y2 == DBL_MAX)
        y2 = y;
    AppendPair(outline, {x, y, t / 2}, {x2, y2, -t / 2});
    if (nx != 0.0 || ny != 0.0 || nz != 0.0)
        normals.push_back({nx, ny, nz});
}

void CloseOutline(COutline& outline, CPointArray& normals)
{
    if (!outline.m_top.empty() && !outline.m_bottom.empty())
    {
        const CPoint3 top = outline.m_top.front();
        const CPoint3 bottom = outline.m_bottom.front();
        AppendPair(outline, top, bottom);
    }
    if (!normals.empty())
    {
        const CPoint3 normal = normals.front();
        normals.push_back(normal);
    }
}

void AddOutlineArc(double cx, double cy, double r, double t, double a0, double a1, COutline& outline,
                   CPointArray& normals, int segments, double extraRadius)
{
    const double step0 = segments != 0 ? kTwoPi / segments : kArcStepLength / r;
    const double r2 = r + extraRadius;
    const double thickness = std::fabs(t);

    if (t >= 0)
    {
        if (a0 > a1)
            a1 += kTwoPi;
        const int n = ArcSteps(a1 - a0, step0);
        if (n == 0)
        {
            AddArcPoint(cx, cy, r, r2, thickness, a0, 1.0, outline, normals);
            return;
        }
        const double step = (a1 - a0) / n;
        // Accumulated, not a0 + i * step: the end point is in when the sum
        // lands within 1e-9 of it. The count bounds a loop whose step is lost
        // against a huge start angle.
        double a = a0;
        for (int i = 0; i <= n && a <= a1 + 1e-9; ++i, a += step)
            AddArcPoint(cx, cy, r, r2, thickness, a, 1.0, outline, normals);
    }
    else
    {
        double a = a0;
        if (a1 > a0)
            a += kTwoPi;
        const int n = ArcSteps(a - a1, step0);
        if (n == 0)
        {
            AddArcPoint(cx, cy, r, r2, thickness, a, -1.0, outline, normals);
            return;
        }
        const double step = (a - a1) / n;
        for (int i = 0; i <= n && a >= a1 - 1e-9; ++i, a -= step)
            AddArcPoint(cx, cy, r, r2, thickness, a, -1.0, outline, normals);
    }
}

void AddRoundedRectangle(double length, double width, double radius, double t, COutline& outline,
                         CPointArray& normals, int segments)
{
    AddOutlineArc(length / 2 - radius, width / 2 - radius, radius, t, 0.0, std::numbers::pi / 2, outline,
                  normals, segments, 0.0);
    MirrorOutline(outline, normals, 1, false);
    MirrorOutline(outline, normals, 0, true);
}

void AddRectangle(double x1, double y1, double x2, double y2, double t, COutline& outline,
                  CPointArray& normals)
{
    AddOutlinePoint(x1, y1, t, 0, 1, 0, outline, normals);
    AddOutlinePoint(x2, y1, t, -1, 0, 0, outline, normals);
    AddOutlinePoint(x2, y2, t, 0, -1, 0, outline, normals);
    AddOutlinePoint(x1, y2, t, 1, 0, 0, outline, normals);
    CloseOutline(outline, normals);
}

void MirrorOutline(COutline& outline, CPointArray& normals, int axis, bool close)
{
    if (axis == 0 || axis == 1)
        AppendMirrored(outline, normals, outline, normals, true, axis == 1, axis == 0);
    if (close)
        CloseOutline(outline, normals);
}

void AppendMirroredOutline(COutline& outline, CPointArray& normals, const COutline& other,
                           const CPointArray& otherNormals, int axis)
{
    if (axis == -1)
        AppendMirrored(outline, normals, other, otherNormals, false, true, true);
    else if (axis == 0)
        AppendMirrored(outline, normals, other, otherNormals, true, false, true);
    else if (axis == 1)
        AppendMirrored(outline, normals, other, otherNormals, true, true, false);
}

void CurveOutline(COutline& outline, CPointArray& /*normals*/, double r)
{
    if (r == 0.0)
        return;
    const size_t points = std::min(outline.m_top.size(), outline.m_bottom.size());
    for (size_t i = 0; i < points; ++i)
    {
        CPoint3& top = outline.m_top[i];
        const double angle = top[0] / r;
        const double distance = top[1] + r;
        top[0] = std::sin(angle) * distance;
        top[1] = std::cos(angle) * distance - r;
        outline.m_bottom[i][0] = top[0];
        outline.m_bottom[i][1] = top[1];
    }
}

void RotateOutline(COutline& outline, CPointArray& normals, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    auto turn = [c, s](CPointArray& points)
    {
        for (CPoint3& p : points)
        {
            const double x = p[0];
            const double y = p[1];
            p[0] = x * c - y * s;
            p[1] = x * s + y * c;
        }
    };
    turn(outline.m_top);
    turn(outline.m_bottom);
    turn(normals);
}

int TranslateOutline(COutline& outline, double dx, double dy)
{
    for (CPointArray* ring : {&outline.m_top, &outline.m_bottom})
        for (CPoint3& p : *ring)
        {
            p[0] += dx;
            p[1] += dy;
        }
    return static_cast<int>(outline.m_top.size());
}

// ---- Mesh edge flags ----

void BuildEdgeFlags(uint8_t* flags, const int32_t* corners, const float* normals, int32_t triangleCount)
{
    if (triangleCount <= 0)
        return;
    const size_t triangles = static_cast<size_t>(triangleCount);
    std::memset(flags, 1, triangles * 3);

    // Keyed by the full vertex indices of the edge's two ends, so that large
    // meshes cannot confuse two edges.
    struct CEdge
    {
        size_t triangle;
        int edge;
    };
    auto key = [](int32_t from, int32_t to)
    { return (static_cast<uint64_t>(static_cast<uint32_t>(from)) << 32) | static_cast<uint32_t>(to); };
    auto vertex = [corners](size_t triangle, int corner) { return corners[triangle * 6 + corner * 2]; };
    auto normal = [corners](size_t triangle, int corner) { return corners[triangle * 6 + corner * 2 + 1]; };
    auto opposite = [normals](int32_t n1, int32_t n2)
    {
        for (int i = 0; i < 3; ++i)
            if (!(std::fabs(normals[n1 * 3 + i] + normals[n2 * 3 + i]) < 1e-5))
                return false;
        return true;
    };

    std::unordered_map<uint64_t, CEdge> edges;
    edges.reserve(triangles * 3);
    for (size_t t = 0; t < triangles; ++t)
    {
        for (int k = 0; k < 3; ++k)
        {
            const int next = (k + 1) % 3;
            const int32_t va = vertex(t, k), vb = vertex(t, next);
            const int32_t na = normal(t, k), nb = normal(t, next);

            // The neighbour that runs the edge the other way with the same
            // normals at both ends: a smooth surface, no outline.
            auto reverse = edges.find(key(vb, va));
            if (reverse != edges.end())
            {
                const CEdge other = reverse->second;
                const int otherNext = (other.edge + 1) % 3;
                if (na == normal(other.triangle, otherNext) && nb == normal(other.triangle, other.edge))
                {
                    flags[t * 3 + k] = 0;
                    flags[other.triangle * 3 + other.edge] = 0;
                    continue;
                }
            }

            // The back face of a two-sided sheet: same direction, opposite
            // normals at both ends.
            auto same = edges.find(key(va, vb));
            if (same != edges.end())
            {
                const CEdge other = same->second;
                const int otherNext = (other.edge + 1) % 3;
                if (opposite(na, normal(other.triangle, other.edge)) &&
                    opposite(nb, normal(other.triangle, otherNext)))
                {
                    flags[t * 3 + k] = 0;
                    flags[other.triangle * 3 + other.edge] = 0;
                    continue;
                }
            }

            edges[key(va, vb)] = CEdge{t, k};
        }
    }
}

// ---- Colours and pixels ----

void ColourToFloats(float out[3], uint32_t colour)
{
    out[0] = static_cast<float>(colour & 0xFF) / 255.0f;
    out[1] = static_cast<float>((colour >> 8) & 0xFF) / 255.0f;
    out[2] = static_cast<float>((colour >> 16) & 0xFF) / 255.0f;
}

bool IsTrueColour(int planes, int bitsPerPixel)
{
    return planes * bitsPerPixel > 23;
}

uint32_t FillZeroChannels(bool trueColour, uint32_t colour)
{
    uint32_t red = colour & 0xFF;
    uint32_t green = (colour >> 8) & 0xFF;
    uint32_t blue = (colour >> 16) & 0xFF;
    if (red == 0)
        red = trueColour ? 1 : 8;
    if (green == 0)
        green = trueColour ? 1 : 4;
    if (blue == 0)
        blue = trueColour ? 1 : 8;
    return red | (green << 8) | (blue << 16);
}

uint32_t DisplayColour(bool trueColour, uint32_t colour)
{
    if (trueColour)
        return colour;
    // 5, 6 and 5 bits kept, the low bits read back as 0.
    return colour & 0x00F8FCF8;
}

bool ColoursMatch(bool trueColour, uint32_t a, uint32_t b)
{
    if (trueColour)
        return a == b;
    for (int shift = 0; shift <= 16; shift += 8)
    {
        const int channelA = static_cast<int>((a >> shift) & 0xFF);
        const int channelB = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(channelA - channelB) >= 13)
            return false;
    }
    return true;
}

void PackPixels16(uint8_t* buffer, size_t byteCount, int redBits, int greenBits, int blueBits)
{
    redBits = std::clamp(redBits, 0, 8);
    greenBits = std::clamp(greenBits, 0, 8);
    blueBits = std::clamp(blueBits, 0, 8);
    // Word k lies at bytes 2k and 2k + 1, never past pixel k, which has been
    // read by then: the packing can run in place front to back.
    const size_t pixels = byteCount / 4;
    for (size_t k = 0; k < pixels; ++k)
    {
        const uint32_t blue = buffer[k * 4];
        const uint32_t green = buffer[k * 4 + 1];
        const uint32_t red = buffer[k * 4 + 2];
        const uint32_t packed =
            (((red >> (8 - redBits)) << greenBits | green >> (8 - greenBits)) << blueBits) |
            blue >> (8 - blueBits);
        const uint16_t word = static_cast<uint16_t>(packed);
        std::memcpy(buffer + k * 2, &word, sizeof(word));
    }
}

// ---- Names ----

std::u16string MakeNextName(const std::u16string& name)
{
    const size_t underscore = name.rfind(u'_');
    if (underscore != std::u16string::npos)
    {
        // Read the suffix as a decimal integer the lenient way: leading white
        // space and a sign allowed, reading stops at the first non-digit,
        // saturating at the int range.
        size_t i = underscore + 1;
        while (i < name.size() && (name[i] == u' ' || (name[i] >= u'\t' && name[i] <= u'\r')))
            ++i;
        bool negative = false;
        if (i < name.size() && (name[i] == u'+' || name[i] == u'-'))
            negative = name[i++] == u'-';
        int64_t value = 0;
        for (; i < name.size() && name[i] >= u'0' && name[i] <= u'9'; ++i)
            value = std::min<int64_t>(value * 10 + (name[i] - u'0'), int64_t{INT_MAX} + 1);
        if (negative)
            value = -value;
        value = std::clamp<int64_t>(value, INT_MIN, INT_MAX);
        if (value != 0)
        {
            const std::string next = std::to_string(value + 1);
            return name.substr(0, underscore + 1) + std::u16string(next.begin(), next.end());
        }
    }
    return name + u"_1";
}
