/*
 * Models a spring with a loop and a hole at each end, the second hole being turned about the x
 * axis by m_torsion, a fraction of a full turn. PlaceEndHoles derives both hole positions from the
 * length, the coil radius and that fraction. With Shift held, a key changes the torsion through
 * AdjustSpring, which keeps the anchor's frame and moves the fastened holes along; other keys go
 * to CSpring. In both cases the end holes are then placed afresh.
 */
#include "parts/fasteners/Springs.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "platform/Archive.h"
#include "platform/ArchiveCollections.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C043, CSpring, kVersionableSchema)

C043::C043(CModel* model) : CSpring(model, 0.0234375)
{
    if (!model)
        return;
    // Set before PlaceHoles runs, since the second hole's position depends on it.
    m_torsion = 0.25f;
    TakeModelDefaults(model);
    CreateDefaultBends();
    AddHoles(2);
    PlaceHoles();
}

int C043::GetCatalogueIndex()
{
    return 249;
}

void C043::Serialize(CArchive& ar)
{
    CSpring::Serialize(ar);
    // The base class's data comes first in both directions. Reading keeps to the same half-turn
    // limits as AdjustTorsion.
    if (ar.IsStoring())
        ar << m_torsion;
    else
        ReadClamped(ar, m_torsion, -0.5f, 0.5f, "A spring's torsion");
}

void C043::PlaceHoles()
{
    if (m_holes.size() < 2)
        return;
    const double t = GetThickness();
    // This pass gives each hole its depth of three wire thicknesses, which PlaceEndHoles reads
    // back and keeps.
    for (int i = 0; i < 2; ++i)
        m_holes[size_t(i)]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 3 * t, 0, 0);
    PlaceEndHoles();
}

void C043::PlaceEndHoles()
{
    if (m_holes.size() < 2)
        return;
    const double length = GetLength();
    // At a torsion of 0.25 theta is a quarter turn, so the second hole lies at y = e, z = 0 and is
    // turned 90 degrees; at 0 both holes lie at z = -e.
    const double theta = m_torsion * 2 * M_PI;
    const double e = GetCoilRadius() - GetThickness();
    CHole& first = *m_holes[0];
    CHole& second = *m_holes[1];
    first.InitVirtual(this, CTriplet(-length / 2, 0, -e), CTriplet(0, 0, 0), 0, first.GetThickness(), 0, 0);
    second.InitVirtual(this, CTriplet(length / 2, e * std::sin(theta), -e * std::cos(theta)),
                       CTriplet(m_torsion * 360, 0, 0), 0, second.GetThickness(), 0, 0);
}

// Step 0 restores the default quarter turn. Other steps add 1/16 turn (22.5 degrees) each and stop
// at half a turn either way: two steps up from 0.4375 give 0.5, not 0.5625.
int C043::AdjustTorsion(int step)
{
    if (step == 0)
    {
        m_torsion = 0.25f;
        return 1;
    }
    m_torsion += float(step) * 0.0625f;
    if (m_torsion >= 0.5f)
        m_torsion = 0.5f;
    else if (m_torsion <= -0.5f)
        m_torsion = -0.5f;
    return 1;
}

void C043::StepGapKeepingEnds(int step)
{
    const double before = GetLength();
    StepGap(step);
    // The holes sit at half the length either side of the middle, so scaling x keeps them at the
    // ends: a length going from 1 to 1.25 moves 0.5 to 0.625.
    const double ratio = GetLength() / before;
    for (int i = 0; i < 2 && size_t(i) < m_holes.size(); ++i)
    {
        CHole& hole = *m_holes[size_t(i)];
        CTriplet position = hole.GetPosition();
        position.x *= ratio;
        hole.InitVirtual(this, position, hole.GetOrientation(), hole.GetKind(), hole.GetThickness(), 0, 0);
    }
}

void C043::StepTorsion(int step)
{
    if (m_holes.size() < 2)
        return;
    const double e = GetCoilRadius() - GetThickness();
    const float old = m_torsion;
    CHole& second = *m_holes[1];
    // Recovers the hole's present angle, the inverse of y = e sin, z = -e cos.
    const double a = std::atan2(second.GetPosition().y, -second.GetPosition().z);
    AdjustTorsion(step);
    // Uses the change that was really made, so a step stopped by the limit leaves the hole where
    // it is.
    const double a2 = (m_torsion - old) * 2 * M_PI + a;
    CTriplet position = second.GetPosition();
    position.y = e * std::sin(a2);
    position.z = -e * std::cos(a2);
    CTriplet orientation = second.GetOrientation();
    orientation.x += (m_torsion - old) * 360;
    second.InitVirtual(this, position, orientation, second.GetKind(), second.GetThickness(), 0, 0);
}

int C043::AdjustSpring(int torsion, int step)
{
    // Gathered, with the anchor's frame, before the spring changes shape; the fastened holes are
    // moved last, once the frame is restored.
    SFastenedHoles fastened = GatherFastenedHoles();
    CMatrixStack stack;
    SaveAnchorFrame(stack, fastened.anchor, nullptr);
    if (torsion)
        StepTorsion(step);
    else
        StepGapKeepingEnds(step);
    RestoreAnchorFrame(stack, fastened.anchor, nullptr);
    MoveFastenedHoles(fastened);
    return 1;
}

int C043::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags, CView* view)
{
    if (!(flags & CModel::kKeyShift))
    {
        if (!CSpring::OnKeyDown(key, repeat, flags, view))
            return 0;
        PlaceEndHoles();
        return 1;
    }
    int step = 0;
    if (!KeyStep(key, step))
        return 0;
    BeginKeyStep(view);
    AdjustSpring(1, step);
    PlaceEndHoles();
    Invalidate();
    EndKeyStep(view);
    return 1;
}

int C043::DrawGeometry(CRenderState& state)
{
    const double t = GetThickness(), r = GetCoilRadius();
    const SWire loop = BuildWire(-t / 16);
    glPushMatrix();
    glTranslated(-GetLength() / 2, 0, 2 * t - r);
    if (ApplyOutlineStyle(state))
        DrawRingA(loop, false, 0);
    if (ApplyMainMaterial(state))
    {
        DrawRingA(loop, true, -1);
        DrawSegments(loop, 32);
    }
    // Pivots a quarter turn about a y-parallel axis at x = r, not about the origin.
    glTranslated(r, 0, 0);
    glRotated(90, 0, 1, 0);
    glTranslated(-r, 0, 0);
    // The second loop carries on from the matrix that this call leaves behind.
    CSpring::DrawGeometry(state);
    glTranslated(r, 0, 0);
    glRotated(90, 0, 1, 0);
    glTranslated(-r, 0, 0);
    if (ApplyMainMaterial(state))
    {
        DrawSegments(loop, 32);
        // The last ring is wound the other way round, so the front face is swapped for it and then
        // put back to OpenGL's default.
        glFrontFace(GL_CW);
        DrawRingA(loop, true, 1);
        glFrontFace(GL_CCW);
    }
    if (ApplyOutlineStyle(state))
        DrawRingA(loop, false, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
