/*
 * Places the slotted hole row, traces the toothed edge and draws the extra tooth lines of a rack
 * strip. Length and tooth count come from derived classes. DrawGeometry rebuilds the outline
 * through BuildOutline and picks points by index, so the order in which points are added there
 * matters to it.
 */
#include "parts/strips/RackStrip.h"

#include "framework/Geometry.h"
#include "parts/strips/SheetSetUp.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

TV_IMPLEMENT_DYNAMIC(CRackStrip, CStrip)

void CRackStrip::PlaceHoles()
{
    // Across, along, round, across, round, along, in turn along the row.
    int i = 0;
    // The row is centred with a quarter inch left at each end: length 3.5 runs from -1.5 to 1.5,
    // seven holes.
    for (double x = -(GetLength() - 0.5) / 2; x <= (GetLength() - 0.5) / 2; x += 0.5)
    {
        const CTriplet position(x, 0, 0);
        if (i % 3 == 0)
            SetUpSheetHole(*this, i, position, CTriplet(0, 0, 90), kHoleSlot, 90);
        else if (i % 6 == 1 || i % 6 == 5)
            SetUpSheetHole(*this, i, position, CTriplet(0, 0, 0), kHoleSlot, 0);
        else
            SetUpSheetHole(*this, i, position, CTriplet(0, 0, 0), 0, 0);
        ++i;
    }
}

void CRackStrip::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double length = GetLength();
    const double width = GetWidth();
    const double t = GetThickness();
    const int n = GetRackTeeth();
    // Leaves the outline empty and keeps the pitch below from dividing by zero.
    if (n <= 0)
        return;
    const double pitch = length / n;
    // Measured so that (c, s) is at right angles to the flank, which runs pitch / 2 along and
    // kToothHeight up.
    const double flank = std::atan2(pitch / 2, kToothHeight);
    const double c = std::cos(flank);
    const double s = std::sin(flank);
    const double r = kCornerRadius;
    AddOutlineArc((length - 0.5) / 2, 0, r, t, 3 * std::numbers::pi / 2, 0, outline, normals, 0, 0);
    AddOutlinePoint(length / 2, (width - kToothHeight) / 2, t, c, s, 0, outline, normals);
    for (int i = 0; i < n; ++i)
    {
        // Each pass adds a tip, then the root half a pitch further left; the last root lands at
        // -length / 2.
        AddOutlinePoint(length / 2 - pitch / 2 - i * pitch, width - 0.25, t, -c, s, 0, outline, normals);
        AddOutlinePoint(length / 2 - pitch - i * pitch, width - kToothHeight - 0.25, t, c, s, 0, outline,
                        normals);
    }
    AddOutlinePoint(-length / 2, (width - kToothHeight) / 2, t, -1, 0, 0, outline, normals);
    AddOutlineArc(-(length - 0.5) / 2, 0, r, t, std::numbers::pi, 3 * std::numbers::pi / 2, outline, normals,
                  0, 0);
    CloseOutline(outline, normals);
}

int CRackStrip::DrawGeometry(CRenderState& state)
{
    const int drawn = CStrip::DrawGeometry(state);
    // The tooth tips' edges through the thickness, which the smooth side strip
    // does not show.
    const int n = GetRackTeeth();
    // True for at least one tooth, provided the outline style applies.
    if (ApplyOutlineStyle(state) && 2 * n + 6 > 6)
    {
        COutline outline;
        CPointArray normals;
        BuildOutline(outline, normals);
        // Limits the loop to points both faces have. With 20 teeth the bound is 46, so indices 6
        // to 44 give 20 lines.
        const size_t end =
            std::min(size_t(2 * n + 6), std::min(outline.m_top.size(), outline.m_bottom.size()));
        glBegin(GL_LINES);
        for (size_t j = 6; j < end; j += 2)
        {
            glVertex3dv(outline.m_top[j].data());
            glVertex3dv(outline.m_bottom[j].data());
        }
        glEnd();
        EndPrimitiveRun();
    }
    return drawn;
}
