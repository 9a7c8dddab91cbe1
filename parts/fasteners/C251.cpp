/*
 * Draws a pivot bolt from a ready mesh and a generated thread. PlaceHoles places no holes here; it
 * prepares the mesh's edge flags.
 */
#include "parts/fasteners/PivotBolt.h"

#include "framework/Mesh.h"
#include "meshes/Meshes.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C251, CPivotBolt, kVersionableSchema)

C251::C251(CModel* model) : CPivotBolt(model)
{
    Init(model, 0);
}

int C251::GetCatalogueIndex()
{
    return 796;
}

void C251::PlaceHoles()
{
    PalletPinMesh().PrepareEdgeFlags();
}

int C251::DrawGeometry(CRenderState& state)
{
    // The mesh holds pin and head; the thread begins where it ends.
    const double base = GetPivotLength() - 0.03125;
    // Mesh and thread share one base, so a pivot length of 0.5 would put both at z = 0.46875.
    const double thread = GetThreadLength();
    glPushMatrix();
    glTranslated(0, 0, base);
    PalletPinMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    glPushMatrix();
    glTranslated(0, 0, base);
    DrawThread(state, CBolt::kThreadCore, CBolt::kThreadCrest, thread, CBolt::ThreadTurns(thread),
               CBolt::kThreadSegments, 1, 0, 0, 0);
    glPopMatrix();
    return 1;
}
