/*
 * Draws helical springs as a chain of short tube segments and changes their pitch from the keypad.
 * A recognised key opens an undo step, changes the spring through AdjustSpring and then marks the
 * document modified, in that order. Drawing builds one segment with BuildWire and repeats it
 * through DrawSegments, which moves the matrix along the helix. Compression springs add closed end
 * turns with caps.
 */
#include "parts/fasteners/Springs.h"

#include "framework/DocumentLink.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/View.h"
#include "parts/fasteners/WheelParts.h"
#include "platform/Archive.h"
#include "platform/ArchiveCollections.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_DYNAMIC(CSpring, CBendablePart)
TV_IMPLEMENT_DYNAMIC(CCompressionSpring, CSpring)

namespace
{

constexpr double kSegmentTurn = 22.5; // sixteen segments a turn

} // namespace

// The gap is read with the same limits that StepGap keeps, from the wire's thickness to four rest
// gaps: 0.015625 to about 0.302 for C120b.
void CSpring::Serialize(CArchive& ar)
{
    CBendablePart::Serialize(ar);
    if (ar.IsStoring())
        ar << m_gap;
    else
        ReadClamped(ar, m_gap, GetThickness(), 4 * GetRestGap(), "A spring's gap");
}

bool CSpring::KeyStep(uint32_t key, int& step)
{
    switch (key)
    {
    case kKeyMultiply:
        step = 0;
        return true;
    case kKeyAdd:
        step = 1;
        return true;
    case kKeySubtract:
        step = -1;
        return true;
    default:
        return false;
    }
}

void CSpring::BeginKeyStep(CView* view)
{
    // The step changes stored data: it can be undone and the document needs saving.
    if (view && view->GetDocument())
        view->GetDocument()->BeginUndoStep(0);
}

void CSpring::EndKeyStep(CView* view)
{
    if (!view)
        return;
    if (view->GetDocument())
        view->GetDocument()->SetModifiedFlag(true);
    view->Invalidate(true);
}

int CSpring::OnKeyDown(uint32_t key, uint32_t, uint32_t, CView* view)
{
    int step = 0;
    // Other keys leave here, before an undo step is opened for them.
    if (!KeyStep(key, step))
        return 0;
    BeginKeyStep(view);
    AdjustSpring(0, step);
    Invalidate();
    EndKeyStep(view);
    return 1;
}

// With torsion set the step goes to AdjustTorsion, which returns 0 unless a derived spring
// overrides it.
int CSpring::AdjustSpring(int torsion, int step)
{
    if (torsion)
        return AdjustTorsion(step);
    StepGap(step);
    return 1;
}

// Step 0 restores the rest gap. At the lower limit the pitch equals the wire's diameter, so
// neighbouring turns touch.
int CSpring::StepGap(int step)
{
    if (step == 0)
    {
        m_gap = GetRestGap();
        return 1;
    }
    m_gap += step * kGapStep;
    if (m_gap >= 4 * GetRestGap())
        m_gap = 4 * GetRestGap();
    else if (m_gap <= GetThickness())
        m_gap = GetThickness();
    return 1;
}

// Ring A lies in the xz plane, eight points round the wire's centre at the coil radius; ring B is
// that ring turned 22.5 degrees about z and raised by advance. For C120b point 0 is 0.0859375 +
// 0.0078125 = 0.09375 from the axis and point 4 is 0.078125.
CSpring::SWire CSpring::BuildWire(double advance)
{
    const double r = GetCoilRadius(), h = GetThickness() / 2;
    const double c = std::cos(kSegmentTurn * M_PI / 180), s = std::sin(kSegmentTurn * M_PI / 180);
    SWire wire{};
    for (int k = 0; k < 8; ++k)
    {
        const double phi = k * 45 * M_PI / 180;
        const double radial = r + h * std::cos(phi);
        wire.a[k][0] = radial;
        wire.a[k][1] = 0;
        wire.a[k][2] = h * std::sin(phi);
        wire.na[k][0] = std::cos(phi);
        wire.na[k][1] = 0;
        wire.na[k][2] = std::sin(phi);
        wire.b[k][0] = radial * c;
        wire.b[k][1] = radial * s;
        wire.b[k][2] = h * std::sin(phi) + advance;
        wire.nb[k][0] = c * std::cos(phi);
        wire.nb[k][1] = s * std::cos(phi);
        wire.nb[k][2] = std::sin(phi);
    }
    return wire;
}

void CSpring::DrawSegments(const SWire& wire, int count)
{
    const double advance = wire.b[0][2] - wire.a[0][2];
    for (int j = 0; j < count; ++j)
    {
        glBegin(GL_QUAD_STRIP);
        // The ninth step wraps to point 0 and closes the tube.
        for (int k = 0; k <= 8; ++k)
        {
            glNormal3dv(wire.na[k % 8]);
            glVertex3dv(wire.a[k % 8]);
            glNormal3dv(wire.nb[k % 8]);
            glVertex3dv(wire.b[k % 8]);
        }
        glEnd();
        EndPrimitiveRun();
        // After this move the next segment's ring A falls on this one's ring B.
        glRotated(kSegmentTurn, 0, 0, 1);
        glTranslated(0, 0, advance);
    }
}

void CSpring::DrawRingA(const SWire& wire, bool polygon, double ny)
{
    glBegin(polygon ? GL_POLYGON : GL_LINE_LOOP);
    if (polygon)
        glNormal3d(0, ny, 0);
    for (const auto& point : wire.a)
        glVertex3dv(point);
    glEnd();
    EndPrimitiveRun();
}

int CSpring::DrawGeometry(CRenderState& state)
{
    if (!ApplyMainMaterial(state))
        return 1;
    const SWire wire = BuildWire(m_gap / 16);
    // Whole segments while below the turns, counted in single precision.
    const float limit = float(GetCoilCount()) * 16.0f;
    // A part segment rounds up: 9.5 coils give 152, while a limit of 964.8 gives 965.
    int count = 0;
    while (float(count) < limit)
        ++count;
    DrawSegments(wire, count);
    return 1;
}

// ---- compression springs ----

double CCompressionSpring::GetLength()
{
    const double t = GetThickness();
    // The one extra thickness is the half wire beyond the centre line at each end. C120b at rest:
    // 3 * 0.015625 + 6 * 0.0755208 = 0.5.
    return t * (2 * GetEndTurns() + 1) + GetCoilCount() * m_gap;
}

void CCompressionSpring::PlaceHoles()
{
    if (m_holes.size() < 2)
        return;
    const double length = GetLength();
    m_holes[0]->InitVirtual(this, CTriplet(-(length + 0.00001) / 2, 0, 0), CTriplet(0, 90, 0), 0, 0.00001, 0,
                            0);
    m_holes[1]->InitVirtual(this, CTriplet((length - 0.00001) / 2, 0, 0), CTriplet(0, -90, 0), 0, 0.00001, 0,
                            0);
}

int CCompressionSpring::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags, CView* view)
{
    // The length depends on the gap, so the end holes must follow: one + makes C120b 6 * 0.0005 =
    // 0.003 longer.
    if (!CSpring::OnKeyDown(key, repeat, flags, view))
        return 0;
    // Only the positions move; the occupants stay.
    PlaceHoles();
    return 1;
}

int CCompressionSpring::DrawGeometry(CRenderState& state)
{
    const double t = GetThickness();
    const SWire closed = BuildWire(t / 16);
    glPushMatrix();
    glRotated(90, 0, 1, 0);
    // Centres the spring on the origin; the wire's centre line is one thickness shorter than the
    // spring.
    glTranslated(0, 0, -(GetLength() - t) / 2);
    if (ApplyOutlineStyle(state))
        DrawRingA(closed, false, 0);
    if (ApplyMainMaterial(state))
    {
        DrawRingA(closed, true, -1);
        DrawSegments(closed, GetEndTurns() * 16);
    }
    CSpring::DrawGeometry(state);
    if (ApplyMainMaterial(state))
    {
        DrawSegments(closed, GetEndTurns() * 16);
        // Ring A winds to face back along the wire, so the far cap, which faces forward, needs the
        // opposite winding while it is drawn.
        glFrontFace(GL_CW);
        DrawRingA(closed, true, 1);
        glFrontFace(GL_CCW);
    }
    if (ApplyOutlineStyle(state))
        DrawRingA(closed, false, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
