/*
 * Holds helpers for wheels and similar parts: testing a host, mounting on it, drawing a mesh,
 * cutting holes and creating parts by class name. Mounting gives the part a frame derived from the
 * host's and then links the two; the hole cutters do nothing when the part lacks the numbered
 * hole.
 */
#include "parts/fasteners/WheelParts.h"

#include "framework/CmdUI.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "framework/PartClassTable.h"
#include "framework/Screw.h"
#include "platform/Archive.h"

#include <GL/gl.h>

bool IsOneOf(CPart* part, std::initializer_list<int> indices)
{
    if (!part)
        return false;
    const int index = part->GetCatalogueIndex();
    for (const int candidate : indices)
        if (candidate == index)
            return true;
    return false;
}

void EnableCompanionParts(CCmdUI* ui)
{
    if (ui)
        ui->Enable(true);
}

void MountOnHost(CPart& part, CPart& host, double dz, float angle, float ax, float ay, float az)
{
    float frame[16];
    CMatrixStack stack;
    stack.LoadMatrix(host.GetMatrix(frame));
    // Moved before turning, so dz runs along the host's own axis whatever the angle.
    stack.Translate(0, 0, float(dz));
    if (angle != 0)
        stack.Rotate(angle, ax, ay, az);
    stack.Get(frame);
    part.SetMatrix(frame);
    host.Link(&part, 0);
}

void DrawMeshBody(CPart& part, CRenderState& state, CMesh& mesh, int trailingGroups,
                  void (*placement)(CMatrixStack&))
{
    glPushMatrix();
    if (placement)
    {
        // Built apart from the GL stack, then multiplied in, so the placement combines with the
        // matrix already current.
        CMatrixStack stack;
        placement(stack);
        float m[16];
        stack.Get(m);
        glMultMatrixf(m);
    }
    mesh.Draw(part, state, trailingGroups, 1);
    glPopMatrix();
}

bool HasOldThirdColour(const CArchive& ar)
{
    return ar.IsLoading() && ar.IsFileArchive() && ar.GetFileVersion() <= 20;
}

void CutRoundHole(CPart& part, int hole, double x, double y, double t)
{
    if (CHole* h = part.GetHole(hole))
        h->BuildContour(&part, CTriplet(x, y, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
}

void CutCentre(CPart& part, int hole, double radius, double t)
{
    if (CHole* h = part.GetHole(hole))
        h->BuildContour(&part, CTriplet(0, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, radius, 0, 0, 0);
}

int InsertThroughCentreBore(CPart& part, CView* view, CPart* screw, int n, int bore)
{
    CHole* hole = part.GetHole(bore);
    auto* asScrew = dynamic_cast<CScrew*>(screw);
    if (hole && asScrew && hole->IsFree() && asScrew->AcceptsHoleKind(hole->GetKind()))
    {
        // n counts down over acceptable places: 0 fills this bore, while 2 passes it by and asks
        // the base search with 1.
        if (n == 0)
        {
            hole->SetOccupant(view, screw, 0);
            return 1;
        }
        --n;
    }
    // Named as CPart's so that an override which calls this helper is not entered again.
    return part.CPart::InsertIntoFreeHole(view, screw, n);
}

std::unique_ptr<CPart> CreatePartOfClass(CModel* model, const char* className)
{
    // A null model, an unknown name or a class without a creator gives null; otherwise the caller
    // owns the new part.
    const SPartClass* entry = model ? FindPartClassByName(className) : nullptr;
    return entry && entry->create ? std::unique_ptr<CPart>(entry->create(model)) : nullptr;
}
