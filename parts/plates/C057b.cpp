/*
 * Builds a hook as a flat outline of arcs, with one hole at the origin in its eye, and adds a ball
 * as a separate solid. The base class draws the plate first; the ball follows in the same
 * coordinates and does not affect the returned count.
 */
#include "parts/plates/HookCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C057b, CBendablePart, kVersionableSchema)

C057b::C057b(CModel* model) : CBendablePart(model)
{
    Init(model, 1);
}

void C057b::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, -0.5f, 0);
}

void C057b::PlaceHoles()
{
    PlaceHole(*this, 0, 0, 0);
}

void C057b::BuildOutline(COutline& outline, CPointArray& normals)
{
    // The eye round the hole, then the shank and the hook below it.
    struct SArc
    {
        double cx, cy, r, from, to;
        bool clockwise;
    };
    // Angles are in radians and each arc starts where the last one stopped, apart from the
    // straight sides of the shank. The eye runs from -50 to 230 degrees, ending near (-0.090,
    // -0.108); the next arc starts near (-0.109, -0.813), which leaves one side of the shank
    // between them.
    static const SArc arcs[] = {
        {0, 0, 0.140625, -0.8726646259971648, 4.014257279586958, false},
        {0.2667625, -1.25875, 0.583625, 2.2712, 3.0192, false},
        {-0.0137875, -1.2130125, 0.2998, 3.0565, -1.5248, false},
        {0.0125, -1.271875, 0.24095, -1.6226, -0.1694, false},
        {0.7772, -1.4025375, 0.534825, 2.9723, 2.4219, true},
        {0.4260125, -1.3587875, 0.312975, 1.7346, 2.7436, false},
        {0.0055, -1.2164375, 0.133675, -0.1583, 2.9233, true},
        {0.272325, -1.272325, 0.406275, 2.9312, 2.2253, true},
        {-0.2078125, -0.7125, 0.332575, -0.7953, -0.3054, false},
    };
    const double t = GetThickness();
    // A negative thickness marks an arc that runs clockwise, so the flag and the order of the
    // angles must agree.
    for (const SArc& a : arcs)
        AddOutlineArc(a.cx, a.cy, a.r, a.clockwise ? -t : t, a.from, a.to, outline, normals, 0, 0);
    // Joins the last arc, ending near (0.109, -0.813), to the start of the eye, which forms the
    // shank's other side.
    CloseOutline(outline, normals);
}

int C057b::DrawGeometry(CRenderState& state)
{
    const int drawn = CBendablePart::DrawGeometry(state);
    // The load hangs below the hook.
    NameForPicking();
    if (ApplyMainMaterial(state))
    {
        glPushMatrix();
        // Centre and radius make the ball span y from -0.8125 to -0.15625, the stretch of the
        // shank.
        glTranslated(0, -0.484375, 0);
        DrawSphere(0.328125, 12, 12);
        glPopMatrix();
    }
    return drawn;
}
