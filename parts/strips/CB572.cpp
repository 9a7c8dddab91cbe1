#include "GL/gl.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"
#include "parts/strips/WiperArmCatalogue.h"

TV_IMPLEMENT_SERIAL(CB572, CStrip, kVersionableSchema)

CB572::CB572(CModel* model) : CStrip(model)
{
    Init(model, 7);
}

int CB572::GetCatalogueIndex()
{
    return 955;
}

double CB572::GetLength()
{
    return 3.0;
}

double CB572::GetWidth()
{
    // The extent of the S.
    return 2.0;
}

double CB572::GetThickness()
{
    return 0.0184;
}

double CB572::GetWeight()
{
    return 2.0;
}

void CB572::PlaceHoles()
{
    SShapedStripMesh().PrepareEdgeFlags();
    // Along the S: three holes on its upper run, one where it turns, three on
    // its lower run.
    static constexpr double kHoles[7][2] = {{0, 0},      {0.25, 0},    {0.5, 0},   {1.0, -0.5},
                                            {2.0, -1.0}, {2.25, -1.0}, {2.5, -1.0}};
    for (int i = 0; i < 7; ++i)
        if (CHole* hole = FindHole(i))
            hole->InitVirtual(this, CTriplet(kHoles[i][0], kHoles[i][1], 0), CTriplet(0, 0, 0), 0,
                              GetThickness(), 0, 0);
}

void CB572::BuildOutline(COutline& outline, CPointArray& normals)
{
    // Drawn from its mesh: no outline.
    (void)outline;
    (void)normals;
}

int CB572::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    glTranslated(0, 0, -GetThickness() / 2);
    glRotated(-90, 0, 0, 1);
    SShapedStripMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}

int CB572::HasExtraTransform()
{
    return 1;
}

void CB572::ApplyExtraTransform(CMatrixStack& stack)
{
    // The middle of the S.
    stack.Translate(1.25f, -0.5f, 0);
}
