/*
 * Assembles a hinge from leaves and a pin, and supplies the leaf's outline, its holes and the
 * pin's place. BuildHinge receives the leaf and pin classes; a leaf's m_side then decides whether
 * it has one middle tab or two outer ones, so that the two leaves interlock.
 */
#include "parts/composite/C114.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"

#include <numbers>

TV_IMPLEMENT_SERIAL(C114, CHinge, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C114_A, CHingeLeaf, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C114_B, CHingePin, kVersionableSchema)

C114::C114(CModel* model) : CHinge(model)
{
    BuildHinge<C114_A, C114_B>(model);
}

C114_A::C114_A(CModel* model, CPart* hinge, int side) : CHingeLeaf(model)
{
    SetUp(model, hinge, side, 2);
}

void C114_A::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    const double w = 0.5;
    const double l = GetLength();
    // The edge without a tab stops 1/16 before the curl; a tab runs the
    // curl's whole length.
    const double shortX = l / 2 - 0.0625;
    // Three quarters of a turn at the knuckle radius: 0.25 + 0.75 * 2 * pi * 0.0394 gives about
    // 0.436, against 0.1875 for shortX.
    const double longX = l / 2 + 0.75 * 2 * std::numbers::pi * GetKnuckleRadius();
    const double x1 = m_side == 1 ? shortX : longX;
    const double x2 = m_side == 1 ? longX : shortX;
    // Sign of the normals on the tabs' side edges: for 1 the middle tab's lower edge faces -y, for
    // -1 the lower outer tab's inner edge faces +y.
    const double s = m_side;
    // Corners are entered twice, with the normal of either adjoining edge, which keeps them sharp
    // in lighting.
    AddOutlinePoint(x1, w / 2, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(x1, w / 2, t, 0, 1, 0, outline, normals);
    // The rounded outer end.
    AddOutlineArc(0, 0, 0.25, t, std::numbers::pi / 2, 3 * std::numbers::pi / 2, outline, normals, 0, 0);
    AddOutlinePoint(x1, -w / 2, t, 0, -1, 0, outline, normals);
    AddOutlinePoint(x1, -w / 2, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(x1, -w / 2 + 0.125, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(x1, -w / 2 + 0.125, t, 0, -s, 0, outline, normals);
    AddOutlinePoint(x2, -w / 2 + 0.125, t, 0, -s, 0, outline, normals);
    AddOutlinePoint(x2, -w / 2 + 0.125, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(x2, w / 2 - 0.125, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(x2, w / 2 - 0.125, t, 0, s, 0, outline, normals);
    AddOutlinePoint(x1, w / 2 - 0.125, t, 0, s, 0, outline, normals);
    AddOutlinePoint(x1, w / 2 - 0.125, t, 1, 0, 0, outline, normals);
    CloseOutline(outline, normals);
}

void C114_A::PlaceHoles()
{
    CreateDefaultBends();
    PlaceKnuckleHole();
    if (m_holes.size() > 1)
        m_holes[1]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), GetThickness(), 0, 0, 0, 0, 1, 0,
                                 0);
}

C114_B::C114_B(CModel* model, CPart* hinge) : CHingePin(model)
{
    SetUp(model, hinge);
}

void C114_B::GetPinOffset(double& y, double& z)
{
    // Equals the leaf's knuckle radius: 0.0234375 + 0.016 = 0.0394375, where 0.016 is half the
    // leaf's thickness.
    y = GetThickness() / 2 + 0.016;
    z = -0.25;
}
