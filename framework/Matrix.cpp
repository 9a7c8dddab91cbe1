/*
 * Keeps a current 4x4 float matrix and a stack of saved copies. Rotate builds a matrix of its own
 * and passes it through MultMatrix to Multiply, while Translate and Scale change only the columns
 * they affect, in place, which gives the same product with less work. Every change goes to the
 * current matrix alone; Pop brings saved ones back in the reverse order of Push.
 */
#include "framework/Matrix.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace
{

constexpr CMatrixStack::Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Element at (row, column) of a column-major matrix.
inline float& At(float* m, int row, int column)
{
    return m[column * 4 + row];
}

inline float At(const float* m, int row, int column)
{
    return m[column * 4 + row];
}

} // namespace

CMatrixStack::CMatrixStack() : m_top(kIdentity) {}

void CMatrixStack::LoadIdentity()
{
    m_top = kIdentity;
}

void CMatrixStack::LoadMatrix(const float m[16])
{
    std::memcpy(m_top.data(), m, sizeof(float) * 16);
}

void CMatrixStack::MultMatrix(const float m[16])
{
    Multiply(m_top.data(), m, m_top.data());
}

void CMatrixStack::Multiply(const float a[16], const float b[16], float out[16])
{
    // The product is gathered apart from the inputs because MultMatrix passes the current matrix
    // as both a and out; writing straight to out would overwrite elements that later columns still
    // need.
    float product[16];
    for (int row = 0; row < 4; ++row)
    {
        const float a0 = At(a, row, 0);
        const float a1 = At(a, row, 1);
        const float a2 = At(a, row, 2);
        const float a3 = At(a, row, 3);
        for (int column = 0; column < 4; ++column)
            At(product, row, column) =
                a0 * At(b, 0, column) + a1 * At(b, 1, column) + a2 * At(b, 2, column) + a3 * At(b, 3, column);
    }
    std::memcpy(out, product, sizeof(product));
}

void CMatrixStack::Translate(float x, float y, float z)
{
    float* m = m_top.data();
    // Each line is one row times (x, y, z, 1), so only the fourth column changes. The offset runs
    // along the current axes: after a scale by 2, a translation of 3 along x adds 6 to m[12].
    m[12] = m[0] * x + m[4] * y + m[8] * z + m[12];
    m[13] = m[1] * x + m[5] * y + m[9] * z + m[13];
    m[14] = m[2] * x + m[6] * y + m[10] * z + m[14];
    m[15] = m[3] * x + m[7] * y + m[11] * z + m[15];
}

void CMatrixStack::Rotate(float angleDegrees, float x, float y, float z)
{
    // The angle in radians is rounded to float before its sine and cosine are
    // taken, as GL does: so 90 degrees gives a cosine of -4.4e-8, not 6e-17.
    const float radians = static_cast<float>(static_cast<double>(angleDegrees) * std::numbers::pi / 180.0);
    const float s = std::sin(radians);
    const float c = std::cos(radians);

    float r[16];
    std::memcpy(r, kIdentity.data(), sizeof(r));

    // An axis along x, y or z gives the exact rotation: the general formula's
    // (1 - c) + c would not always give back the 1 on the axis.
    if (x == 0.0f && y == 0.0f && z != 0.0f)
    {
        // Only the sign of the component counts here. 90 degrees about (0, 0, -2) gives zs = -1,
        // which turns the x axis to -y.
        const float zs = z < 0.0f ? -s : s;
        At(r, 0, 0) = c;
        At(r, 1, 1) = c;
        At(r, 0, 1) = -zs;
        At(r, 1, 0) = zs;
    }
    else if (x == 0.0f && z == 0.0f && y != 0.0f)
    {
        const float ys = y < 0.0f ? -s : s;
        At(r, 0, 0) = c;
        At(r, 2, 2) = c;
        At(r, 0, 2) = ys;
        At(r, 2, 0) = -ys;
    }
    else if (y == 0.0f && z == 0.0f && x != 0.0f)
    {
        const float xs = x < 0.0f ? -s : s;
        At(r, 1, 1) = c;
        At(r, 2, 2) = c;
        At(r, 1, 2) = -xs;
        At(r, 2, 1) = xs;
    }
    else
    {
        const float length = std::sqrt(x * x + y * y + z * z);
        // Written as a negation so that a NaN length also returns before the divisions; the
        // current matrix is still untouched at this point.
        if (!(length > 1.0e-4f))
            return;
        x /= length;
        y /= length;
        z /= length;

        const float oneMinusC = 1.0f - c;
        const float xx = x * x, yy = y * y, zz = z * z;
        const float xy = x * y, yz = y * z, zx = z * x;
        const float xs = x * s, ys = y * s, zs = z * s;

        // For 120 degrees about (1, 1, 1), c is -0.5 and oneMinusC * xx is 0.5, so the diagonal
        // becomes 0, and x turns to y, y to z, z to x.
        At(r, 0, 0) = (oneMinusC * xx) + c;
        At(r, 0, 1) = (oneMinusC * xy) - zs;
        At(r, 0, 2) = (oneMinusC * zx) + ys;
        At(r, 1, 0) = (oneMinusC * xy) + zs;
        At(r, 1, 1) = (oneMinusC * yy) + c;
        At(r, 1, 2) = (oneMinusC * yz) - xs;
        At(r, 2, 0) = (oneMinusC * zx) - ys;
        At(r, 2, 1) = (oneMinusC * yz) + xs;
        At(r, 2, 2) = (oneMinusC * zz) + c;
    }
    MultMatrix(r);
}

void CMatrixStack::Scale(float x, float y, float z)
{
    float* m = m_top.data();
    for (int row = 0; row < 4; ++row)
    {
        // The fourth column is left out, so scaling keeps the current origin where it is.
        m[row] *= x;
        m[4 + row] *= y;
        m[8 + row] *= z;
    }
}

void CMatrixStack::Push()
{
    m_saved.push_back(m_top);
}

bool CMatrixStack::Pop()
{
    if (m_saved.empty())
        return false;
    m_top = m_saved.back();
    m_saved.pop_back();
    return true;
}

void CMatrixStack::Get(float out[16]) const
{
    std::memcpy(out, m_top.data(), sizeof(float) * 16);
}
