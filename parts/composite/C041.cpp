/*
 * Builds the propeller blade part: a bendable part whose shape is drawn from a mesh and whose two
 * holes are set from a table.
 */
#include "parts/composite/MeshParts.h"

#include "framework/Matrix.h"
#include "framework/Mesh.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C041, CBendablePart, kVersionableSchema)

C041::C041(CModel* model) : CBendablePart(model)
{
    Init(model, 2);
}

void C041::Serialize(CArchive& ar)
{
    CBendablePart::Serialize(ar);
    SerializeOldThirdColour(ar, m_thirdColour);
}

void C041::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(float(GetBoundingRadius() / 2), 0, 0);
}

void C041::PlaceHoles()
{
    ElectricalMesh(EElectricalMesh::propellerBlade).PrepareEdgeFlags();
    const double t = GetThickness();
    const double a = 2.5 * M_PI / 180;
    // The second hole lies 1.5 from the origin in x and y, 2.5 degrees below the x axis: about
    // (1.4986, -0.0654).
    const SHoleSpec holes[] = {{0.5, 0, 0, 0, 0, 0, 0, t},
                               {1.5 * std::cos(a), -1.5 * std::sin(a), -0.044921875, 6, 5, 0, 0, t}};
    PlaceHoleTable(*this, holes);
}

int C041::DrawGeometry(CRenderState& state)
{
    // The blade's end is the trailing group.
    DrawMeshOf(*this, state, EElectricalMesh::propellerBlade, 1, 1, true,
               []
               {
                   // Turn and shift use the same z axis, so their order does not affect the
                   // result.
                   glRotated(180, 0, 0, 1);
                   glTranslated(0, 0, -0.16015625);
               });
    return 1;
}
