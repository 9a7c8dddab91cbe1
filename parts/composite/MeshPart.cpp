/*
 * Draws parts from compiled-in meshes and puts their holes and companions in place. PlaceHoles
 * readies the mesh's edge flags as well as the holes, so it has to run before DrawGeometry;
 * BuildPiece sees to that for the pieces of a composite. Companions pass through PlaceOnHost,
 * which sets the matrices first and links last.
 */
#include "parts/composite/MeshPart.h"

#include "framework/CompositePart.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "parts/composite/CompositePieces.h"
#include "platform/Archive.h"

#include <GL/gl.h>

TV_IMPLEMENT_DYNAMIC(CMeshPart, CUnbendablePart)
TV_IMPLEMENT_DYNAMIC(CMeshPiece, CMeshPart)

namespace
{

// The file version from which the part record carries the third colour.
constexpr int32_t kThirdColourInRecordVersion = 21;

} // namespace

void SerializeOldThirdColour(CArchive& ar, int32_t& thirdColour)
{
    // A file of version 20 has the extra value here; from version 21 on nothing is read. Storing
    // writes nothing.
    if (ar.IsLoading() && ar.IsFileArchive() && ar.GetFileVersion() < kThirdColourInRecordVersion)
        ar >> thirdColour;
}

void PlaceHoleTable(CPart& part, std::span<const SHoleSpec> holes)
{
    CHoleList& list = part.GetHoles();
    // Stops at the shorter of the two: with five table rows and three holes, three are placed.
    // Holes beyond the table keep their places.
    for (size_t i = 0; i < holes.size() && i < list.size(); ++i)
    {
        const SHoleSpec& h = holes[i];
        list[i]->InitVirtual(&part, CTriplet(h.x, h.y, h.z), CTriplet(h.ax, h.ay, h.az), h.kind, h.thickness,
                             h.slotLength, 0);
    }
}

void DrawMeshOf(CPart& part, CRenderState& state, EElectricalMesh mesh, int trailingGroups, int twoSided,
                bool holes, const std::function<void()>& local)
{
    glPushMatrix();
    if (local)
        local();
    ElectricalMesh(mesh).Draw(part, state, trailingGroups, twoSided);
    // The matrix is restored before the holes are drawn, so `local` moves the mesh but not the
    // holes.
    glPopMatrix();
    if (holes)
        part.DrawHoles(state);
}

bool IndexIn(CPart* probe, std::initializer_list<int> indices)
{
    if (!probe)
        return false;
    const int index = probe->GetCatalogueIndex();
    for (int i : indices)
        if (i == index)
            return true;
    return false;
}

void PlaceOnHost(CPart& part, CPart& host, void (*compose)(CMatrixStack&, CPart&))
{
    float hostMatrix[16];
    host.GetMatrix(hostMatrix);
    CMatrixStack stack;
    stack.LoadMatrix(hostMatrix);
    compose(stack, part);
    float m[16];
    stack.Get(m);
    part.SetMatrix(m);
    // Pieces hold matrices of their own and would stay behind if only the composite were moved.
    if (auto* composite = dynamic_cast<CCompositePart*>(&part))
        for (const auto& piece : composite->GetSubParts())
            piece->SetMatrix(m);
    host.Link(&part, 0);
}

// ---- the mesh parts ----

void CMeshPart::PlaceHoles()
{
    // The mesh is built once for the program; drawing it needs its flags.
    ElectricalMesh(GetMesh()).PrepareEdgeFlags();
    PlaceHoleTable(*this, GetHoleTable());
}

int CMeshPart::DrawGeometry(CRenderState& state)
{
    DrawMeshOf(*this, state, GetMesh(), GetTrailingGroups(), 1, DrawsHoles() != 0,
               [this] { ApplyMeshTransform(); });
    return 1;
}

// ---- the pieces ----

void CMeshPiece::BuildPiece(CModel* model, CPart* composite, int holeCount, int32_t mode)
{
    m_attachmentMode = mode;
    MountOn(composite);
    if (model)
        TakeModelDefaults(model);
    // The holes must exist before PlaceHoles, which fills those already in the list and adds none.
    if (holeCount)
        AddHoles(holeCount);
    PlaceHoles();
}

int CMeshPiece::GetCatalogueIndex()
{
    return CompositeIndexOf(this);
}

int CMeshPiece::MountOn(CPart* composite)
{
    m_master = composite;
    return 1;
}

void AppendCompanions(CContextMenu& menu, std::initializer_list<int32_t> commandIds)
{
    // The span only views the caller's list, whose storage ends with the calling expression.
    CPart::AppendCompanionItems(menu, std::span<const int32_t>(commandIds.begin(), commandIds.size()));
}
