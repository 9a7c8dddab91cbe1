/*
 * Replays fixed sequences of matrix calls on a CMatrixStack and on OpenGL's modelview stack, then
 * compares the sixteen resulting elements. Each Call in the table goes through ApplyToStack and
 * ApplyToGL in turn, so the two dispatchers must stay in step. The remaining tests need no GL:
 * they check exact zeros and ones in axis rotations, a refused pop on the last entry, and products
 * written over their own operands. Matrices are column-major throughout, with the translation in
 * elements 12 to 14.
 */
#include "framework/Matrix.h"

#include <GL/gl.h>

#include <string>
#include <vector>

#include "tests/support/GLContext.h"

namespace
{

// One call of the modelview stack, to be made on both stacks.
struct Call
{
    enum Kind
    {
        kIdentity,
        kLoad,
        kMult,
        kTranslate,
        kRotate,
        kScale,
        kPush,
        kPop
    } kind;
    // For kRotate, a is the angle in degrees and b, c, d the axis; kTranslate and kScale use a, b,
    // c. Only kLoad and kMult read m, which must then hold sixteen floats, because its data
    // pointer goes straight to the matrix functions.
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<float> m = {};
};

struct Sequence
{
    std::string name;
    std::vector<Call> calls;
};

// A general matrix with every element set, so that no product term drops out.
const std::vector<float> kGeneral = {0.36f, 0.48f, -0.8f, 0.01f, -0.8f, 0.6f,  0.0f,  -0.02f,
                                     0.48f, 0.64f, 0.6f,  0.03f, 1.25f, -2.5f, 3.75f, 1.0f};
// A part frame as a model keeps it: a rigid motion with an inch offset.
const std::vector<float> kPartFrame = {0.0f, 1.0f, 0.0f, 0.0f, -1.0f, 0.0f,  0.0f,  0.0f,
                                       0.0f, 0.0f, 1.0f, 0.0f, 4.5f,  -1.0f, 0.25f, 1.0f};

// Must handle the same kinds as ApplyToGL with the operands in the same order, or the comparison
// fails for reasons that have nothing to do with the stack.
void ApplyToStack(CMatrixStack& stack, const Call& call)
{
    switch (call.kind)
    {
    case Call::kIdentity:
        stack.LoadIdentity();
        break;
    case Call::kLoad:
        stack.LoadMatrix(call.m.data());
        break;
    case Call::kMult:
        stack.MultMatrix(call.m.data());
        break;
    case Call::kTranslate:
        stack.Translate(call.a, call.b, call.c);
        break;
    case Call::kRotate:
        stack.Rotate(call.a, call.b, call.c, call.d);
        break;
    case Call::kScale:
        stack.Scale(call.a, call.b, call.c);
        break;
    case Call::kPush:
        stack.Push();
        break;
    case Call::kPop:
        stack.Pop();
        break;
    }
}

// Works on whatever matrix mode is current, so the caller selects GL_MODELVIEW first. Errors are
// not checked here; the test asks for them once per sequence.
void ApplyToGL(const Call& call)
{
    switch (call.kind)
    {
    case Call::kIdentity:
        glLoadIdentity();
        break;
    case Call::kLoad:
        glLoadMatrixf(call.m.data());
        break;
    case Call::kMult:
        glMultMatrixf(call.m.data());
        break;
    case Call::kTranslate:
        glTranslatef(call.a, call.b, call.c);
        break;
    case Call::kRotate:
        glRotatef(call.a, call.b, call.c, call.d);
        break;
    case Call::kScale:
        glScalef(call.a, call.b, call.c);
        break;
    case Call::kPush:
        glPushMatrix();
        break;
    case Call::kPop:
        glPopMatrix();
        break;
    }
}

Call Rotate(float angle, float x, float y, float z)
{
    return {Call::kRotate, angle, x, y, z};
}

Call Translate(float x, float y, float z)
{
    return {Call::kTranslate, x, y, z};
}

// Every sequence starts from the identity and balances its pushes and pops, since the test expects
// a depth of 1 at the end. The four zeros in kLoad and kMult entries only fill a to d so that the
// initialiser reaches m. The matrices are copied from kGeneral and kPartFrame, which must stay
// defined above this table so that they are initialised before it.
const std::vector<Sequence> kSequences = {
    {"RotationsAboutEachAxis", {Rotate(90, 1, 0, 0), Rotate(-30, 0, 1, 0), Rotate(17.5f, 0, 0, 1)}},
    {"NegativeAndLongAxes", {Rotate(40, 0, 0, -1), Rotate(40, 0, -3, 0), Rotate(40, 2.5f, 0, 0)}},
    {"UnnormalisedOblique", {Rotate(33, 1, 2, 3), Rotate(-127, -0.3f, 0.1f, 0.7f)}},
    {"ZeroAxisLeavesMatrix", {Translate(1, 2, 3), Rotate(45, 0, 0, 0)}},
    {"HoleFrame",
     {{Call::kLoad, 0, 0, 0, 0, kPartFrame},
      Translate(1.5f, 0.25f, -0.0625f),
      Rotate(90, 1, 0, 0),
      Rotate(180, 0, 1, 0),
      Rotate(-45, 0, 0, 1),
      Translate(0.125f, 0, 0)}},
    {"ScaleThenTranslate", {Rotate(10, 0, 1, 1), {Call::kScale, 1 / 2.54f, 2, -0.5f}, Translate(3, -4, 5)}},
    {"MultiplyOnTheRight",
     {{Call::kLoad, 0, 0, 0, 0, kGeneral},
      {Call::kMult, 0, 0, 0, 0, kPartFrame},
      {Call::kMult, 0, 0, 0, 0, kGeneral}}},
    {"PushPopRestores",
     {Translate(1, 1, 1),
      {Call::kPush},
      Rotate(60, 0, 0, 1),
      {Call::kPush},
      {Call::kScale, 3, 3, 3},
      {Call::kPop},
      Translate(0, 2, 0),
      {Call::kPop},
      Rotate(15, 1, 0, 0)}},
    {"ManySmallSteps",
     {Rotate(0.01f, 0, 0, 1), Rotate(0.01f, 0, 0, 1), Rotate(0.01f, 0, 0, 1), Translate(0.00005f, 0, 0),
      Rotate(359.99f, 0, 0, 1)}},
};

class MatrixStackVsGL : public GLTest
{
};

} // namespace

// Whatever the call sequence, the CPU stack holds what GL's modelview stack
// holds after the same calls, to within a few units in the last place: near
// zero too, where a cosine of 90 degrees must come out as GL's -4.4e-8.
TEST_F(MatrixStackVsGL, SameResultAsTheModelviewStack)
{
    // The GL calls below act on the current matrix mode, and the result is read back from
    // GL_MODELVIEW_MATRIX.
    glMatrixMode(GL_MODELVIEW);
    for (const Sequence& sequence : kSequences)
    {
        SCOPED_TRACE(sequence.name);
        CMatrixStack stack;
        // GL's matrix outlives each pass of the loop, so it is reset here, while the CPU side gets
        // a new stack. A new stack must therefore start as the identity: most sequences do not
        // load a matrix first.
        glLoadIdentity();
        for (const Call& call : sequence.calls)
        {
            ApplyToStack(stack, call);
            ApplyToGL(call);
        }
        // A failed GL call, such as a pop with nothing left to pop, leaves the matrix as it was,
        // so the comparison would mean nothing. Hence an assertion that ends the test.
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        float expected[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, expected);
        float actual[16];
        stack.Get(actual);
        for (int i = 0; i < 16; ++i)
            EXPECT_FLOAT_EQ(actual[i], expected[i]) << "element " << i;
        // Catches a push or pop that went wrong without changing the top matrix.
        EXPECT_EQ(stack.GetDepth(), 1u);
    }
}

TEST(MatrixStack, AxisRotationsKeepExactOnesAndZeros)
{
    // Turning about z must not disturb the z axis at all: hole counts and
    // coaxial tests compare these elements with tight tolerances.
    for (float angle : {17.0f, 90.0f, -123.4f, 0.01f})
    {
        // A new stack for each angle, so that rounding from one turn cannot carry over into the
        // next.
        CMatrixStack stack;
        stack.Rotate(angle, 0, 0, 1);
        const CMatrixStack::Matrix& m = stack.Top();
        // Elements 8 to 10 are the image of the z axis, and 2 and 6 are what x and y contribute to
        // z. The comparison is exact on purpose: a general axis formula may leave 0.99999994 here.
        EXPECT_EQ(m[10], 1.0f) << angle;
        EXPECT_EQ(m[2], 0.0f);
        EXPECT_EQ(m[6], 0.0f);
        EXPECT_EQ(m[8], 0.0f);
        EXPECT_EQ(m[9], 0.0f);
        EXPECT_EQ(m[15], 1.0f);
    }
    CMatrixStack stack;
    stack.Rotate(90, 0, 0, 1);
    // x goes to y
    EXPECT_NEAR(stack.Top()[1], 1.0f, 1e-7f);
    // Column 1 is the image of y, which a quarter turn about z takes to (-1, 0, 0).
    EXPECT_NEAR(stack.Top()[4], -1.0f, 1e-7f);
}

TEST(MatrixStack, PopOnTheLastEntryIsRefused)
{
    CMatrixStack stack;
    stack.Translate(1, 2, 3);
    // The refused pop must also leave the top entry alone: the x translation is still 1
    // afterwards.
    EXPECT_FALSE(stack.Pop());
    EXPECT_EQ(stack.Top()[12], 1.0f);
    stack.Push();
    // Overwrites only the pushed copy. The pop then has to bring back the translation (1, 2, 3),
    // whose y is element 13.
    stack.LoadIdentity();
    EXPECT_EQ(stack.GetDepth(), 2u);
    EXPECT_TRUE(stack.Pop());
    EXPECT_EQ(stack.Top()[13], 2.0f);
}

// An implementation that stored each element as soon as it was computed would go on to read
// overwritten inputs. The operands are a shift by (1, 2, 3) and a quarter turn about z, whose
// product depends on the order: the translation is (1, 2, 3) one way and (-2, 1, 3) the other.
TEST(MatrixStack, MultiplyMayWriteOverItsInputs)
{
    float a[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    float b[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float expected[16];
    CMatrixStack::Multiply(a, b, expected);
    CMatrixStack::Multiply(a, b, a);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(a[i], expected[i]);
    // Repeats the initial values of a, which now holds the product. This time the second operand
    // is the one written over.
    float c[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    CMatrixStack::Multiply(c, b, b);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(b[i], expected[i]);
}
