/*
 * A thin pulley made of a flat central disc and a conical ring around it. BuildOutline supplies
 * the disc and DrawGeometry adds the ring before running the base drawing.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C187a, CPulley, kVersionableSchema)

C187a::C187a(CModel* model) : CPulley(model)
{
    Init(model, 1);
}

int C187a::GetCatalogueIndex()
{
    return 629;
}

double C187a::GetDiameter()
{
    // The qualified name calls the base version; without it this method would call itself.
    return CPulley::GetDiameter();
}

double C187a::GetThickness()
{
    return 0.0164;
}

double C187a::GetWeight()
{
    return 4.5;
}

void C187a::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Rotate(180, 1, 0, 0);
}

void C187a::PlaceHoles()
{
    if (!m_holes.empty())
        m_holes[0]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), GetThickness(), 0, 0, 0, 0, 1, 0,
                                 0);
}

void C187a::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddOutlineArc(0, 0, 0.28125, GetThickness(), 0, 2 * M_PI, outline, normals, 24, 0);
    CloseOutline(outline, normals);
}

int C187a::DrawGeometry(CRenderState& state)
{
    const double t = GetThickness();
    glPushMatrix();
    glTranslated(0, 0, -t / 2);
    // The ring starts at the disc's radius, 0.28125, and uses the same 24 segments, so their edges
    // meet.
    DrawConicalRing(state, 0.28125, 0.9375, 0.21875, t, 24);
    glPopMatrix();
    CPart::DrawGeometry(state);
    return 1;
}
