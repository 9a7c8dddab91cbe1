/*
 * Describes a mesh-drawn part without holes that sits 0.5 along z on host 891.
 */
#include "parts/composite/Lamps.h"

#include "framework/Matrix.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C537, CMeshPart, kVersionableSchema)

C537::C537(CModel* model) : CMeshPart(model)
{
    Init(model, 0);
}

void C537::Serialize(CArchive& ar)
{
    // The base's data comes first in the archive, and loading depends on the same order.
    CMeshPart::Serialize(ar);
    SerializeOldThirdColour(ar, m_thirdColour);
}

void C537::ApplyMeshTransform()
{
    glRotated(-90, 0, 1, 0);
}

int C537::MountOn(CPart* host)
{
    if (!host || host->GetCatalogueIndex() != 891)
        return 0;
    PlaceOnHost(*this, *host, [](CMatrixStack& m, CPart&) { m.Translate(0, 0, 0.5f); });
    return 1;
}
