/*
 * Models a rod and strip connector from a ready-made mesh, with one hole for the strip and one
 * bore for the rod. The mesh only gives the looks; joining relies on the two virtual holes.
 * Loading also converts placements saved in an older frame.
 */
#include "parts/plates/RodConnectorCatalogue.h"

#include "framework/Hole.h"
#include "meshes/Meshes.h"
#include "parts/plates/PlateParts.h"
#include "parts/plates/SheetMesh.h"
#include "platform/Archive.h"

TV_IMPLEMENT_SERIAL(C212, CBendablePart, kVersionableSchema)

C212::C212(CModel* model) : CBendablePart(model)
{
    // Without a model the part is left with no holes and no placement.
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(2);
    // AddHoles must come first, since PlaceHoles looks up entries 0 and 1 and skips those that are
    // null.
    C212::PlaceHoles();
    InitPlacement();
}

void C212::PlaceHoles()
{
    RodStripConnectorMesh().PrepareEdgeFlags();
    const double t = GetThickness();
    if (CHole* hole = HoleOrNull(*this, 0))
        hole->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, t, 0, 0);
    // The rod's bore along x, lying on the sheet.
    if (CHole* bore = HoleOrNull(*this, 1))
        bore->InitVirtual(this, CTriplet(0.5, 0, t / 2 + kConnectorRodRadius), CTriplet(0, -90, 0), 0, 0.5, 0,
                          0);
}

int C212::DrawGeometry(CRenderState& state)
{
    return DrawSheetMesh(*this, state, RodStripConnectorMesh(),
                         []
                         {
                             // OpenGL applies these to the mesh in reverse: the turn about x, then
                             // the one about z, then the shift.
                             glTranslated(0, 0, 0.013157894736842105);
                             glRotated(90, 0, 0, 1);
                             glRotated(90, 1, 0, 0);
                         });
}

void C212::Serialize(CArchive& ar)
{
    CPart::Serialize(ar);
    // Only a file being loaded can be in the old frame; other archives and saving leave the
    // placement alone.
    const bool older = ar.IsLoading() && ar.IsFileArchive() && ar.GetFileVersion() < kFrameVersion;
    SerializeGatedBends(*this, m_bends, ar, kFrameVersion);
    if (older)
        ReframePart(*this,
                    [](CMatrixStack& m)
                    {
                        m.Translate(-0.109375f, 0, 0);
                        m.Rotate(-100, 0, 1, 0);
                        m.Translate(0.109375f, 0, 0);
                        m.Rotate(90, 0, 0, 1);
                    });
}
