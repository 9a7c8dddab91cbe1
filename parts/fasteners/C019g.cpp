#include "parts/fasteners/Rod.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"
#include "platform/Archive.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C019g, CRod, kVersionableSchema)

namespace
{

// The file version from which the part record carries the third colour.
constexpr int32_t kThirdColourInRecordVersion = 21;

} // namespace

C019g::C019g(CModel* model) : CRod(model)
{
    Init(model, 0);
}

void C019g::Serialize(CArchive& ar)
{
    CRod::Serialize(ar);
    if (ar.IsLoading() && ar.IsFileArchive() && ar.GetFileVersion() < kThirdColourInRecordVersion)
        ar >> m_thirdColour;
}

int C019g::GetCatalogueIndex()
{
    return 75;
}

double C019g::GetLength()
{
    return 5.75;
}

double C019g::GetWeight()
{
    return 14.0;
}

void C019g::PlaceHoles()
{
    CrankHandleWithGripMesh().PrepareEdgeFlags();
}

int C019g::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    // The mesh's crank offset lies toward +x; the handle's toward -x.
    glRotated(180, 0, 0, 1);
    // The grip is the trailing group, drawn in the third colour.
    CrankHandleWithGripMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    return 1;
}
