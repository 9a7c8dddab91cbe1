/*
 * Draws a round plate with a raised rim, four round holes and a keyhole, and seats balls around
 * it. The plate comes from BuildOutline through the base drawing, and the rim is added with GLU
 * cylinders. Accepts and PlaceCompanion both go through SeatBall, which offers 21 evenly spaced
 * seats and lets CBallSeats take the first free one.
 */
#include "parts/fasteners/RodFittings.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C137, CUnbendablePart, kVersionableSchema)

namespace
{

constexpr double kRadius = 1.09375;
constexpr double kRimHeight = 0.25;
// 0.5 / √2, which puts each of the four holes 0.5 from the axis.
constexpr double kDiagonal = 0.35355339059327373;
constexpr int kSeats = 21;
constexpr double kSeatStep = 17.142857142857142; // 360 / 21
constexpr double kSeatRadius = 1.27;

} // namespace

C137::C137(CModel* model) : CUnbendablePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(5);
    PlaceHoles();
}

int C137::GetCatalogueIndex()
{
    return 512;
}

void C137::PlaceHoles()
{
    if (m_holes.size() < 5)
        return;
    const double t = GetThickness();
    int i = 0;
    // Goes round the corners in turn: (-,-), (-,+), (+,+), (+,-).
    for (const double v : {-kDiagonal, kDiagonal})
        for (const double y : {v, -v})
            m_holes[size_t(i++)]->BuildContour(this, CTriplet(v, y, 0), CTriplet(0, 0, 135), t, 0, 0, 0, 0, 1,
                                               0, 0);
    // The keyhole: a circle round the axis with a slot along +x.
    CHole* keyhole = m_holes[4].get();
    keyhole->InitCutout(this);
    // The wall round the opening is drawn from the hole's own normals; both
    // start afresh, as holes are placed again after every load.
    COutline& contour = keyhole->GetContour();
    CPointArray& normals = keyhole->GetNormals();
    contour.Clear();
    normals.clear();
    // The slot's lower outer corner. Its diagonal normal is halfway between those of the two walls
    // that meet there.
    AddOutlinePoint(0.40625, -0.109375, t, -0.7071067811865475, 0.7071067811865475, 0, contour, normals);
    // The arc starts where the slot's edge meets the circle: 0.25 × 0.4375 = 0.109375, the slot's
    // half width. It covers the half below the x axis, and the mirror adds the other.
    AddOutlineArc(0, 0, 0.25, -t, 2 * M_PI - std::asin(0.4375), M_PI, contour, normals, 0, 0);
    MirrorOutline(contour, normals, 0, true);
}

void C137::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    // The plate stops at the rim's inner wall, one thickness short of the outer radius.
    AddOutlineArc(0, 0, kRadius - t, t, 0, 2 * M_PI, outline, normals, 32, t);
}

int C137::DrawGeometry(CRenderState& state)
{
    const double t = GetThickness();
    CPart::DrawGeometry(state);
    // Restarts the selection names, so picking the rim reports this part's id.
    glInitNames();
    glPushName(GLuint(m_partId));
    glPushMatrix();
    if (ApplyMainMaterial(state))
        if (GLUquadric* quadric = gluNewQuadric())
        {
            glRotated(90, 0, 0, 1);
            glTranslated(0, 0, -t / 2);
            // The outer wall runs from the plate's underside to kRimHeight above its top.
            gluCylinder(quadric, kRadius, kRadius, t + kRimHeight, 32, 1);
            EndPrimitiveRun();
            glTranslated(0, 0, t);
            // The inner wall faces the axis, so its normals are turned inward.
            gluQuadricOrientation(quadric, GLU_INSIDE);
            gluCylinder(quadric, kRadius - t, kRadius - t, kRimHeight, 32, 1);
            EndPrimitiveRun();
            gluDeleteQuadric(quadric);
        }
    glPopMatrix();
    // The rim's top edge, and its silhouette.
    for (int pass = 0; pass < 2; ++pass)
    {
        glPushMatrix();
        glRotated(90, 0, 0, 1);
        glTranslated(0, 0, t / 2 + kRimHeight);
        if (pass == 0 ? ApplySideMaterial(state) : ApplyOutlineStyle(state))
            if (GLUquadric* quadric = gluNewQuadric())
            {
                if (pass == 1)
                    gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
                // Each pass has its own quadric, so the silhouette style, which draws only the
                // ring's edges, cannot reach the filled pass.
                gluDisk(quadric, kRadius - t, kRadius, 32, 1);
                EndPrimitiveRun();
                gluDeleteQuadric(quadric);
            }
        glPopMatrix();
    }
    return 1;
}

int C137::Accepts(CPart* part)
{
    // Not a mere test: a matching ball is moved to its seat here, and 1 is returned only if a seat
    // was free.
    return part && part->GetCatalogueIndex() == CBallSeats::kBallIndex && SeatBall(*part) ? 1 : 0;
}

void C137::PlaceCompanion(CPart* ball)
{
    if (ball)
        SeatBall(*ball);
}

bool C137::SeatBall(CPart& ball)
{
    CBallSeats::CSeatFrames seats(kSeats);
    for (int i = 0; i < kSeats; ++i)
    {
        CMatrixStack stack;
        stack.LoadMatrix(m_matrix);
        // Turning before shifting moves each seat out along its own radius; seat 7, for example,
        // lies at 120 degrees.
        stack.Rotate(float(i * kSeatStep), 0, 0, 1);
        // The lift equals 0.1875 - t/2, which is 0.1875 above the plate's underside for any
        // thickness t.
        stack.Translate(float(kSeatRadius), 0, float((0.375 - GetThickness()) / 2));
        stack.Get(seats[size_t(i)].data());
    }
    return CBallSeats::SeatOnFirstFree(m_model, ball, seats);
}
