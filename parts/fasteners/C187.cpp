/*
 * Draws a wheel from tables and computed quads instead of a mesh. DrawGeometry draws the boss,
 * then the turned surfaces in kBody and their silhouette circles, then the tread blocks, the
 * spokes and the holes. The tables hold radii and z values in the part's frame, and the tread and
 * spoke dimensions are chosen to meet them, so a changed radius or depth has to be followed
 * through all of these.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Matrix.h"
#include "parts/fasteners/WheelParts.h"

#include <GL/gl.h>
#include <GL/glu.h>

TV_IMPLEMENT_SERIAL(C187, CWheel, kVersionableSchema)

namespace
{

constexpr int kSlices = 72;
// Added once around the whole body and subtracted again for each surface and circle, so table z
// values remain part coordinates.
constexpr double kBodyLift = 0.015625;

enum ESurfaceKind
{
    kCone, // a cone or cylinder from r0 at z0 to r1 at z1
    kDisc, // an annulus from r0 to r1 at z0, facing +z
};

// For a disc, r0 and r1 are the inner and outer radius and z1 is unused. The flag inside turns the
// normals inward, as a bore needs, twoSided shows both faces, and third selects the third material
// instead of the main one.
struct SSurface
{
    ESurfaceKind kind;
    double r0, r1, z0, z1;
    bool inside, twoSided, third;
};

// The body, in the part's frame.
constexpr SSurface kBody[] = {
    {kCone, 0.1875, 0.75, 0.015625, 0.140625, false, false, true},     // hub face
    {kCone, 0.75, 0.75, 0.078125, 0.140625, true, false, true},        // hub rim
    {kCone, 1.0, 0.75, 0.046875, 0.078125, false, true, false},        // tyre inner flank
    {kCone, 1.0, 1.15625, 0.046875, 0.078125, false, false, false},    // tyre inner shoulder
    {kCone, 1.15625, 1.1875, 0.078125, 0.265625, false, false, false}, // tyre flank
    {kCone, 1.1875, 1.1875, 0.265625, 0.453125, false, false, false},  // tyre face
    {kDisc, 1.125, 1.1875, 0.453125, 0, false, false, false},          // tyre outer end
    {kCone, 1.125, 1.125, 0.078125, 0.453125, true, false, false},     // rim bore
    {kDisc, 0.8125, 1.125, 0.078125, 0, false, false, false},          // rim back
    {kCone, 0.8125, 0.75, 0.078125, 0.203125, false, false, false},    // rim web
    {kCone, 0.46875, 0.75, 0.140625, 0.203125, false, true, false},    // web cone
    {kCone, 0.46875, 0.46875, 0.078125, 0.140625, true, false, false}, // web bore
    {kDisc, 0.1875, 0.46875, 0.078125, 0, false, false, false},        // web back
    {kCone, 0.1885, 0.1885, 0.078125, 0.234375, false, false, false},  // hub sleeve
};

// Silhouette circles: radius, z.
constexpr double kOutlineCircles[][2] = {{0.75, 0.078125},    {1.125, 0.453125}, {1.1875, 0.453125},
                                         {0.8125, 0.078125},  {1.125, 0.078125}, {0.75, 0.078125},
                                         {0.46875, 0.140625}, {0.1875, 0.078125}};

constexpr SWheelBoss kBoss{0.1875, 0.625, 0.125, 0, 0};

// Corners must run counter-clockwise as seen from the side the normal points to, so that OpenGL's
// default winding makes the quad a front face.
void Quad(const double (&normal)[3], const double* a, const double* b, const double* c, const double* d)
{
    glBegin(GL_QUADS);
    glNormal3dv(normal);
    glVertex3dv(a);
    glVertex3dv(b);
    glVertex3dv(c);
    glVertex3dv(d);
    glEnd();
    CPart::EndPrimitiveRun();
}

struct STreadPoint
{
    double v[3];
    // Both helpers return a new point and leave this one unchanged.
    STreadPoint Mirrored() const { return {{-v[0], v[1], v[2]}}; }
    STreadPoint Moved(double dy, double dz) const { return {{v[0], v[1] + dy, v[2] + dz}}; }
};

} // namespace

C187::C187(CModel* model) : CWheel(model)
{
    Init(model, 3);
}

int C187::GetCatalogueIndex()
{
    return 623;
}

const SWheelBoss* C187::GetBoss()
{
    return &kBoss;
}

void C187::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Rotate(180, 1, 0, 0);
}

std::unique_ptr<CPart> C187::CreateGrubScrew(CModel* model)
{
    return CreatePartOfClass(model, "C069");
}

int C187::DrawGeometry(CRenderState& state)
{
    DrawWheelBoss(state);
    GLUquadric* quadric = gluNewQuadric();
    // Without a quadric only the turned body and its circles are skipped; the tread, spokes and
    // holes are still drawn.
    if (quadric)
    {
        glPushMatrix();
        glTranslated(0, 0, kBodyLift);
        glPushMatrix();
        for (const SSurface& surface : kBody)
        {
            // Skipping happens before any OpenGL state is changed, so nothing needs restoring.
            if (!(surface.third ? ApplyThirdMaterial(state) : ApplyMainMaterial(state)))
                continue;
            gluQuadricOrientation(quadric, surface.inside ? GLU_INSIDE : GLU_OUTSIDE);
            // A two-sided surface is seen from behind as well, so culling is off and its back is
            // lit; both settings are put back below for the next surface.
            if (surface.twoSided)
            {
                glDisable(GL_CULL_FACE);
                glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
            }
            glPushMatrix();
            glTranslated(0, 0, surface.z0 - kBodyLift);
            if (surface.kind == kCone)
                gluCylinder(quadric, surface.r0, surface.r1, surface.z1 - surface.z0, kSlices, 1);
            else
                gluDisk(quadric, surface.r0, surface.r1, kSlices, 1);
            EndPrimitiveRun();
            glPopMatrix();
            if (surface.twoSided)
            {
                glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
                glEnable(GL_CULL_FACE);
            }
        }
        gluQuadricOrientation(quadric, GLU_OUTSIDE);
        glPopMatrix();
        glPushMatrix();
        if (ApplyOutlineStyle(state))
        {
            // With equal inner and outer radius, a silhouette disc shrinks to a single circle.
            gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
            for (const auto& circle : kOutlineCircles)
            {
                glPushMatrix();
                glTranslated(0, 0, circle[1] - kBodyLift);
                gluDisk(quadric, circle[0], circle[0], kSlices, 1);
                EndPrimitiveRun();
                glPopMatrix();
            }
            gluQuadricDrawStyle(quadric, GLU_FILL);
        }
        glPopMatrix();
        gluDeleteQuadric(quadric);
        glPopMatrix();
    }
    DrawTreadBlocks(state);
    DrawSpokes(state);
    DrawHoles(state);
    return 1;
}

void C187::DrawTreadBlocks(CRenderState& state)
{
    // Half the block's width is 1.21875 times 2.5 degrees in radians, so a block takes up 5 of the
    // 10 degrees between neighbours.
    const STreadPoint t0{{-0.05317800064670222, 1.21875, 0.03125}}, t1{{-0.05317800064670222, 1.203125, 0.1875}};
    const STreadPoint t0m = t0.Mirrored(), t1m = t1.Mirrored();
    // The lowered edges, at y 1.15625 and 1.140625, lie below the tyre face at 1.1875, so the
    // block's sides reach into the tyre.
    const STreadPoint t0d = t0.Moved(-0.0625, 0), t1d = t1.Moved(-0.0625, 0);
    const STreadPoint t0md = t0m.Moved(-0.0625, 0), t1md = t1m.Moved(-0.0625, 0);
    glPushMatrix();
    glTranslated(0, 0, 0.234375);
    if (ApplyMainMaterial(state))
        if (GLUquadric* quadric = gluNewQuadric())
        {
            gluCylinder(quadric, 1.21875, 1.21875, 0.0625, kSlices, 1);
            EndPrimitiveRun();
            gluDeleteQuadric(quadric);
        }
    // The origin is now the middle of the central band, at z 0.265625. Blocks from 0.03125 to
    // 0.1875 therefore run from 0.296875, the band's edge, to 0.453125, the tyre's end.
    glTranslated(0, 0, 0.03125);
    for (int side = 0; side < 2; ++side)
    {
        if (side == 1)
            glRotated(180, 0, 1, 0);
        for (int i = 0; i < 36; ++i)
        {
            glPushMatrix();
            glRotated(10.0 * i, 0, 0, 1);
            if (ApplyMainMaterial(state))
            {
                Quad({0, 1, 0}, t0m.v, t0.v, t1.v, t1m.v);
                Quad({0, 0, 1}, t1m.v, t1.v, t1d.v, t1md.v);
            }
            if (ApplySideMaterial(state))
            {
                Quad({-1, 0, 0}, t0.v, t0d.v, t1d.v, t1.v);
                Quad({1, 0, 0}, t0m.v, t1m.v, t1md.v, t0md.v);
                glPushMatrix();
                // Half a pitch further on, this quad closes the inner end of the gap between two
                // blocks.
                glRotated(5, 0, 0, 1);
                Quad({0, 0, 1}, t0m.v, t0.v, t0d.v, t0md.v);
                glPopMatrix();
            }
            glPopMatrix();
        }
    }
    glPopMatrix();
}

void C187::DrawSpokes(CRenderState& state)
{
    // A spoke runs from radius 0.75 in to 0.1875, with its front face flat at z 0.21875.
    const STreadPoint s0{{-0.0234375, 0.75, 0.21875}}, s1{{-0.0234375, 0.1875, 0.21875}};
    const STreadPoint s0m = s0.Mirrored(), s1m = s1.Mirrored();
    glPushMatrix();
    glRotated(-10, 0, 0, 1);
    for (int i = 0; i < 5; ++i)
    {
        glPushMatrix();
        glRotated(72.0 * i, 0, 0, 1);
        if (ApplyMainMaterial(state))
        {
            Quad({0, 0, 1}, s0m.v, s0.v, s1.v, s1m.v);
            // The side is 0.0625 deep at the rim and 0.1875 at the boss. Its lower edge thus rises
            // by 0.125 outwards, parallel to the hub face cone.
            Quad({-1, 0, 0}, s0.v, s0.Moved(0, -0.0625).v, s1.Moved(0, -0.1875).v, s1.v);
            Quad({1, 0, 0}, s0m.v, s1m.v, s1m.Moved(0, -0.1875).v, s0m.Moved(0, -0.0625).v);
        }
        if (ApplyOutlineStyle(state))
        {
            // Polygon mode is not part of the matrix stack, so it is set back to fill by hand
            // after the outline.
            glPolygonMode(GL_FRONT, GL_LINE);
            Quad({0, 0, 1}, s0m.v, s0.v, s1.v, s1m.v);
            glPolygonMode(GL_FRONT, GL_FILL);
        }
        glPopMatrix();
    }
    glPopMatrix();
}
