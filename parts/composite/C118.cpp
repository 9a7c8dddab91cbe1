/*
 * Builds a hub disc from a disc and a flange piece and cuts the disc's holes and windows. C118
 * creates both pieces and links them; each piece's constructor mounts it on the composite, takes
 * the model's defaults, adds its holes and then places them. The disc's 49 holes are used by
 * index: 0 to 39 are eight rows of five, 40 is the centre, 41 to 48 are the windows.
 */
#include "parts/composite/C118.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/composite/CompositePieces.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(C118, CCircularPart, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C118_A, CDisk, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C118_B, CFlange, kVersionableSchema)

namespace
{

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kCornerRadius = 0.09375;

// Window 41 between the rows at 0 and 45 degrees, clockwise.
void BuildFirstWindow(double t, COutline& c, CPointArray& n)
{
    // Straight edges join the three corner arcs and the 2.25 radius arc, which runs from 30 down
    // to 15 degrees along the rim.
    AddOutlineArc(0.875, 0.34375, kCornerRadius, -t, 270 * kDegree, 135 * kDegree, c, n, 16, 0);
    AddOutlineArc(1.75, 1.25, kCornerRadius, -t, 135 * kDegree, 45 * kDegree, c, n, 16, 0);
    AddOutlineArc(0, 0, 2.25, -t, 30 * kDegree, 15 * kDegree, c, n, 0, 0);
    AddOutlineArc(2.125, 0.34375, kCornerRadius, -t, 360 * kDegree, 270 * kDegree, c, n, 16, 0);
    CloseOutline(c, n);
}

// Window 45 between the rows at 45 and 90 degrees.
void BuildSecondWindow(double t, COutline& c, CPointArray& n)
{
    // The corner centres are window 41's with x and y swapped, such as (0.34375, 0.875) for
    // (0.875, 0.34375), and are taken in the reverse order to stay clockwise.
    AddOutlineArc(0.34375, 0.875, kCornerRadius, -t, 335 * kDegree, 180 * kDegree, c, n, 16, 0);
    AddOutlineArc(0.34375, 2.125, kCornerRadius, -t, 180 * kDegree, 90 * kDegree, c, n, 16, 0);
    AddOutlineArc(0, 0, 2.25, -t, 75 * kDegree, 60 * kDegree, c, n, 0, 0);
    AddOutlineArc(1.25, 1.75, kCornerRadius, -t, 45 * kDegree, 335 * kDegree, c, n, 16, 0);
    CloseOutline(c, n);
}

} // namespace

C118::C118(CModel* model) : CCircularPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    CPart* disc = AddPiece<C118_A>(*this, model);
    CPart* flange = AddPiece<C118_B>(*this, model);
    LinkDiscAndFlange(disc, flange);
}

C118_A::C118_A(CModel* model, CPart* composite) : CDisk(model)
{
    m_attachmentMode = kSlave;
    MountOn(composite);
    TakeModelDefaults(model);
    AddHoles(49);
    // The holes have to exist by now: with fewer than 49, PlaceHoles returns without building one.
    PlaceHoles();
}

void C118_A::PlaceHoles()
{
    if (m_holes.size() < 49)
        return;
    const double t = GetThickness();
    for (int k = 0; k < 8; ++k)
    {
        const double theta = 45.0 * k;
        for (int j = 0; j < 5; ++j)
        {
            const double rho = 0.5 * (j + 1);
            const CTriplet at(rho * std::cos(theta * kDegree), rho * std::sin(theta * kDegree), 0);
            // The outermost hole of a row is a short slot across the row.
            const bool outer = j == 4;
            const double turn = outer ? theta - 90 : 0.0;
            // For k = 1 and j = 4 this is hole 9, at radius 2.5 on the 45 degree line, with its
            // slot turned by -45 degrees.
            m_holes[5 * k + j]->BuildContour(this, at, CTriplet(0, 0, turn), t, outer ? 0.078 : 0.0, turn, 0,
                                             0, 1, 0, 0);
        }
    }
    // The centre opening: cut, not a joint.
    m_holes[40]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0.1875, 0, 0, 0);
    // The windows: 41 and its three mirror images, then 45 and its three.
    for (int first : {41, 45})
    {
        CHole& window = *m_holes[first];
        window.InitCutout(this);
        // The arcs are added to the outline, so points from an earlier call are removed first.
        window.GetContour().Clear();
        window.GetNormals().clear();
        if (first == 41)
            BuildFirstWindow(t, window.GetContour(), window.GetNormals());
        else
            BuildSecondWindow(t, window.GetContour(), window.GetNormals());
        // The mirror images are taken from the finished window, so it is built first: 42 to 44
        // copy 41, and 46 to 48 copy 45.
        const int axes[3] = {0, -1, 1};
        for (int m = 0; m < 3; ++m)
        {
            CHole& copy = *m_holes[first + 1 + m];
            copy.InitCutout(this);
            copy.GetContour().Clear();
            copy.GetNormals().clear();
            AppendMirroredOutline(copy.GetContour(), copy.GetNormals(), window.GetContour(),
                                  window.GetNormals(), axes[m]);
        }
    }
}

C118_B::C118_B(CModel* model, CPart* composite) : CFlange(model)
{
    m_attachmentMode = kSlave;
    MountOn(composite);
    TakeModelDefaults(model);
    AddHoles(56);
    PlaceHoles();
}

void C118_B::PlaceHoles()
{
    CreateDefaultBends();
    PlaceSlottedHoleRow(5);
}
