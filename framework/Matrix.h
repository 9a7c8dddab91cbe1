#pragma once

#include <array>
#include <cstddef>
#include <vector>

// A modelview matrix stack on the CPU. Matrices are 16 floats, column-major
// as OpenGL takes them (elements 12, 13, 14 the translation), and every call
// computes what the fixed-function GL call of the same name leaves on the
// modelview stack, in float, so that frames computed here agree with frames
// that drawing builds on the GL stack. Like GL, each call multiplies on the
// right: loading A and multiplying by B gives A x B.
class CMatrixStack
{
public:
    using Matrix = std::array<float, 16>;

    // One entry, the identity, as a fresh GL context has.
    CMatrixStack();

    void LoadIdentity();
    void LoadMatrix(const float m[16]);
    void MultMatrix(const float m[16]);
    void Translate(float x, float y, float z);
    // Degrees about the axis (x, y, z), which need not be unit length. An axis
    // shorter than 1e-4 leaves the matrix as it is.
    void Rotate(float angleDegrees, float x, float y, float z);
    void Scale(float x, float y, float z);

    void Push();
    // Answers false and leaves the stack alone when only one entry is left,
    // where GL would raise a stack underflow.
    bool Pop();
    size_t GetDepth() const { return m_saved.size() + 1; }

    void Get(float out[16]) const;
    const Matrix& Top() const { return m_top; }

    // out := a x b with GL's order of accumulation; out may be a or b.
    static void Multiply(const float a[16], const float b[16], float out[16]);

private:
    Matrix m_top;
    std::vector<Matrix> m_saved;
};
