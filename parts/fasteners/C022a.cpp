/*
 * Describes a pressed pulley with three round holes and a plain hub tube, which it draws itself
 * after the base class has drawn the pulley. Holes 0 and 1 share the centre: one cuts the disc,
 * the other stands for the bore through the hub.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C022a, CPressedPulley, kVersionableSchema)

C022a::C022a(CModel* model) : CPressedPulley(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(5);
    PlaceHoles();
}

int C022a::GetCatalogueIndex()
{
    return 92;
}

double C022a::GetDiameter()
{
    return 1.0;
}

double C022a::GetThickness()
{
    return 0.0164;
}

double C022a::GetWeight()
{
    return 4.8;
}

const SPressedPulley& C022a::GetShape()
{
    static constexpr SPressedPulley kShape{0.421875, 0.5, 0.0625, 24, 0, 0, 0};
    return kShape;
}

void C022a::PlaceHoles()
{
    if (m_holes.size() < 5)
        return;
    CutCentre(0, 0.125);
    // The depth 0.109375 equals the hub's kLength in DrawGeometry, so the two change together.
    m_holes[1]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 0.109375, 0, 0);
    for (int i = 0; i < 3; ++i)
    {
        const double a = i * 120.0 * M_PI / 180;
        m_holes[size_t(2 + i)]->BuildContour(this, CTriplet(0.28125 * std::cos(a), 0.28125 * std::sin(a), 0),
                                             CTriplet(0, 0, 0), 2 * GetThickness(), 0, 0, 0, 0.0703125, 0, 0,
                                             0);
    }
}

int C022a::DrawGeometry(CRenderState& state)
{
    CPressedPulley::DrawGeometry(state);
    // A plain hub tube instead of a boss.
    constexpr double kHub = 0.125, kBore = 0.0815, kLength = 0.109375;
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return 1;
    glPushMatrix();
    // Half of kLength, so the hub is centred on z = 0.
    glTranslated(0, 0, -0.0546875);
    auto ends = [&]
    {
        // gluDisk faces +z, so the near end is flipped to face outward and the axes are turned
        // back before moving to the far end. The matrix is left kLength further along.
        glRotated(180, 1, 0, 0);
        gluDisk(quadric, kBore, kHub, 16, 1);
        EndPrimitiveRun();
        glRotated(180, 1, 0, 0);
        glTranslated(0, 0, kLength);
        gluDisk(quadric, kBore, kHub, 16, 1);
        EndPrimitiveRun();
    };
    // This inner push undoes the shift made by ends(), so the outline pass starts at the near end
    // again.
    glPushMatrix();
    if (ApplyMainMaterial(state))
    {
        gluCylinder(quadric, kHub, kHub, kLength, 16, 1);
        EndPrimitiveRun();
        // The bore's normals have to point toward the axis. The orientation is put back
        // afterwards, or the end disks would be lit from the wrong side.
        gluQuadricOrientation(quadric, GLU_INSIDE);
        gluCylinder(quadric, kBore, kBore, kLength, 16, 1);
        EndPrimitiveRun();
        gluQuadricOrientation(quadric, GLU_OUTSIDE);
        ends();
    }
    glPopMatrix();
    if (ApplyOutlineStyle(state))
    {
        gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
        ends();
    }
    glPopMatrix();
    gluDeleteQuadric(quadric);
    return 1;
}
