#pragma once

#include "framework/UnbendablePart.h"
#include "meshes/ElectricalMeshes.h"

#include <functional>
#include <initializer_list>
#include <span>

class CContextMenu;
class CMatrixStack;

// What the mesh-drawn parts of the electrical set, the battery boxes and the
// rigid mesh parts share: hole tables, drawing a compiled-in mesh, and
// placing a companion on the part it is added to.

// One hole that is not cut into the faces: position, orientation in degrees
// about x, y, z, kind (0 standard, 1 tapped), thickness and slot length.
struct SHoleSpec
{
    double x, y, z;
    double ax, ay, az;
    int kind;
    double thickness;
    double slotLength = 0;
};

// Gives the part's first holes the table's places; holes the list does not
// have (a damaged document) are skipped.
void PlaceHoleTable(CPart& part, std::span<const SHoleSpec> holes);

// Draws the mesh inside a pushed matrix after `local`, the last
// trailingGroups groups in the third colour where the part has one; then the
// holes when `holes` is set.
void DrawMeshOf(CPart& part, CRenderState& state, EElectricalMesh mesh, int trailingGroups, int twoSided,
                bool holes, const std::function<void()>& local = {});

// True when the probe's catalogue index is one of the list.
bool IndexIn(CPart* probe, std::initializer_list<int> indices);

// The companion protocol: the part (and each piece of a composite part)
// takes the host's matrix times the transforms `compose` applies, and the
// host links it one way so that it follows the host.
void PlaceOnHost(CPart& part, CPart& host, void (*compose)(CMatrixStack&, CPart&));

// Reads the third colour that files before it was part of the record carry
// after the record.
void SerializeOldThirdColour(CArchive& ar, int32_t& thirdColour);

// A rigid part drawn from one mesh: the holes of its table, the mesh and the
// holes drawn, its geometry shared by every part of its class.
class CMeshPart : public CUnbendablePart
{
    TV_DECLARE_DYNAMIC(CMeshPart)

public:
    CMeshPart() = default;
    explicit CMeshPart(CModel* model) : CUnbendablePart(model) {}
    ~CMeshPart() override = default;

    virtual EElectricalMesh GetMesh() const = 0;
    virtual std::span<const SHoleSpec> GetHoleTable() { return {}; }
    // The transform between the part's frame and the mesh's.
    virtual void ApplyMeshTransform() {}
    virtual int GetTrailingGroups() { return 1; }
    virtual int DrawsHoles() { return 1; }

    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
};

// A piece of a composite part drawn from a mesh: slaved to its composite
// (a click selects the composite), in the composite's colour unless it has
// an entry of its own, its holes built at once.
class CMeshPiece : public CMeshPart
{
    TV_DECLARE_DYNAMIC(CMeshPiece)

public:
    CMeshPiece() = default;
    explicit CMeshPiece(CModel* model) : CMeshPart(model) {}
    ~CMeshPiece() override = default;

    int GetCatalogueIndex() override;
    int MountOn(CPart* composite) override;
    int DrawsHoles() override { return 0; }

protected:
    // Builds the piece from the concrete class's constructor (so that its
    // own hole table is used): attachment mode, master, colours, holes.
    void BuildPiece(CModel* model, CPart* composite, int holeCount, int32_t mode = kSlave);
};

// A separator and the "Add Part No." items of the command ids, in order.
void AppendCompanions(CContextMenu& menu, std::initializer_list<int32_t> commandIds);
