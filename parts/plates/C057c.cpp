/*
 * Models a hook as bent wire with a ball drawn on one of its segments. PlaceHoles inserts the
 * default bends before setting the hole in the eye. DrawCached zeroes m_segment and starts the
 * chain, and DrawGeometry counts its calls in that field to find the segment that carries the
 * ball.
 */
#include "parts/plates/HookCatalogue.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"
#include "parts/plates/Wire.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C057c, CBendPart, kVersionableSchema)

namespace
{

// Counted from zero, so the ball belongs to the seventh DrawGeometry call after a reset.
constexpr int kBallSegment = 6;

} // namespace

C057c::C057c(CModel* model) : CBendPart(model)
{
    Init(model, 1);
}

CHole* C057c::GetReferenceHole()
{
    return HoleOrNull(*this, 0);
}

void C057c::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Rotate(-135, 0, 0, 1);
    stack.Translate(0, -0.4f, 0);
}

void C057c::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    // Read after the base call, so the bends go into whatever list that call leaves in m_bends.
    CBends* bends = m_bends.get();
    InsertSoftBend(bends, 0.34375, 0, 0, -270, 0.11133018966158831, 0, 2, 4);
    InsertBendLine(bends, 0, 0.6875, 45);
    InsertBendLine(bends, 0, 1.25, 30);
    InsertSoftBend(bends, 1.625, 0, 0, -170, 0.0625, 0, 2, 4);
}

void C057c::PlaceHoles()
{
    CreateDefaultBends();
    if (CHole* hole = HoleOrNull(*this, 0))
        hole->InitVirtual(this, CTriplet(0.0625, 0, -0.110125), CTriplet(90, 0, 0), 0, 0.064, 0, 0);
}

int C057c::DrawCached(CRenderState& state)
{
    // Counted per compilation, so that a list cut short never moves the
    // ball to another segment of a later one.
    m_segment = 0;
    return DrawWireChain(*this, state, true, true);
}

int C057c::DrawGeometry(CRenderState& state)
{
    DrawWire(*this, state, 0.032, 2.0, 6);
    // The count advances on each call, even when no ball is drawn, because the increment is
    // evaluated before the material test.
    if (m_segment++ == kBallSegment && ApplyMainMaterial(state))
    {
        glPushMatrix();
        // The quarter turn about y points local z along x, so the shift below moves the ball
        // 1.0234375 along the segment's x axis.
        glRotated(90, 0, 1, 0);
        glTranslated(0, 0, 1.0234375);
        DrawSphere(0.21875, 12, 12);
        glPopMatrix();
    }
    return 1;
}
