/*
 * Builds meshes on demand from constant group arrays linked into the program and hands out one
 * shared CMesh for each EElectricalMesh value. The enum value picks a row in kTables, which
 * supplies the array, its length and its unit, and the same number picks the slot that keeps the
 * finished mesh. A first request copies the groups into a new CMesh, and later requests return
 * that same object. The enum and kTables therefore have to stay in step.
 */
#include "meshes/ElectricalMeshes.h"

#include "framework/Mesh.h"

#include <array>
#include <iterator>
#include <memory>
#include <vector>

// Written by tolvane_meshgen (meshes/generator/ElectricalModels.cpp).
extern const CMesh::SGroup g_coil520BodyGroups[1];
// Table() takes its group count from these bounds, so each one must equal the size of the array
// the generator writes. The extern is needed because a const array at namespace scope would
// otherwise have internal linkage.
extern const CMesh::SGroup g_coil520WindingGroups[1];
extern const CMesh::SGroup g_coil520ContactsGroups[2];
extern const CMesh::SGroup g_coil522BodyGroups[1];
extern const CMesh::SGroup g_coil522WindingGroups[1];
extern const CMesh::SGroup g_coil522ContactsGroups[2];
extern const CMesh::SGroup g_coreHolderGroups[1];
extern const CMesh::SGroup g_core526Groups[3];
extern const CMesh::SGroup g_core527Groups[1];
extern const CMesh::SGroup g_shortCircuitPieceGroups[1];
extern const CMesh::SGroup g_magnetGroups[2];
extern const CMesh::SGroup g_magnetHolderGroups[1];
extern const CMesh::SGroup g_lampHolderGroups[3];
extern const CMesh::SGroup g_lampGlassGroups[1];
extern const CMesh::SGroup g_lampContactsGroups[1];
extern const CMesh::SGroup g_lampInsulationGroups[1];
extern const CMesh::SGroup g_battery6VBodyGroups[4];
extern const CMesh::SGroup g_battery6VCoversGroups[2];
extern const CMesh::SGroup g_battery6VLeverGroups[1];
extern const CMesh::SGroup g_battery6VNutsGroups[9];
extern const CMesh::SGroup g_battery3VBodyGroups[2];
extern const CMesh::SGroup g_battery3VCoversGroups[2];
extern const CMesh::SGroup g_battery3VLeverGroups[1];
extern const CMesh::SGroup g_battery3VNutsGroups[7];
extern const CMesh::SGroup g_propellerBladeGroups[2];
extern const CMesh::SGroup g_shaftingStandardLargeGroups[1];
extern const CMesh::SGroup g_shaftingStandardSmallGroups[1];
extern const CMesh::SGroup g_clutchSpringGroups[1];
extern const CMesh::SGroup g_fixedDoubleBracketGroups[1];
extern const CMesh::SGroup g_mobileDoubleBracketGroups[1];
extern const CMesh::SGroup g_narrowSpacerStripGroups[1];
extern const CMesh::SGroup g_steeringJointGroups[1];
extern const CMesh::SGroup g_reelGroups[1];
extern const CMesh::SGroup g_bellGroups[1];

namespace
{

// A row points at a static array without owning it, so rows are cheap to copy and need no cleanup.
struct SMeshTable
{
    const CMesh::SGroup* groups;
    // Kept beside the pointer because arrays of different lengths share this one row type and a
    // bare pointer carries no length.
    size_t count;
    CMesh::EUnit unit;
};

// Taking the array by reference keeps its length in the type, so N is deduced instead of typed by
// hand: g_battery6VNutsGroups gives a count of 9.
template <size_t N> constexpr SMeshTable Table(const CMesh::SGroup (&groups)[N], CMesh::EUnit unit)
{
    return {groups, N, unit};
}

// In the order of EElectricalMesh.
const SMeshTable kTables[] = {
    Table(g_coil520BodyGroups, CMesh::EUnit::inch),
    Table(g_coil520WindingGroups, CMesh::EUnit::inch),
    Table(g_coil520ContactsGroups, CMesh::EUnit::inch),
    Table(g_coil522BodyGroups, CMesh::EUnit::inch),
    Table(g_coil522WindingGroups, CMesh::EUnit::inch),
    Table(g_coil522ContactsGroups, CMesh::EUnit::inch),
    Table(g_coreHolderGroups, CMesh::EUnit::centimetre),
    Table(g_core526Groups, CMesh::EUnit::inch),
    Table(g_core527Groups, CMesh::EUnit::inch),
    Table(g_shortCircuitPieceGroups, CMesh::EUnit::centimetre),
    Table(g_magnetGroups, CMesh::EUnit::centimetre),
    Table(g_magnetHolderGroups, CMesh::EUnit::inch),
    Table(g_lampHolderGroups, CMesh::EUnit::inch),
    Table(g_lampGlassGroups, CMesh::EUnit::centimetre),
    Table(g_lampContactsGroups, CMesh::EUnit::centimetre),
    Table(g_lampInsulationGroups, CMesh::EUnit::centimetre),
    Table(g_battery6VBodyGroups, CMesh::EUnit::metre),
    Table(g_battery6VCoversGroups, CMesh::EUnit::metre),
    Table(g_battery6VLeverGroups, CMesh::EUnit::metre),
    Table(g_battery6VNutsGroups, CMesh::EUnit::metre),
    Table(g_battery3VBodyGroups, CMesh::EUnit::metre),
    Table(g_battery3VCoversGroups, CMesh::EUnit::metre),
    Table(g_battery3VLeverGroups, CMesh::EUnit::metre),
    Table(g_battery3VNutsGroups, CMesh::EUnit::metre),
    Table(g_propellerBladeGroups, CMesh::EUnit::centimetre),
    Table(g_shaftingStandardLargeGroups, CMesh::EUnit::centimetre),
    Table(g_shaftingStandardSmallGroups, CMesh::EUnit::centimetre),
    Table(g_clutchSpringGroups, CMesh::EUnit::centimetre),
    Table(g_fixedDoubleBracketGroups, CMesh::EUnit::metre),
    Table(g_mobileDoubleBracketGroups, CMesh::EUnit::metre),
    Table(g_narrowSpacerStripGroups, CMesh::EUnit::metre),
    Table(g_steeringJointGroups, CMesh::EUnit::metre),
    Table(g_reelGroups, CMesh::EUnit::centimetre),
    Table(g_bellGroups, CMesh::EUnit::centimetre),
};

// Catches a row or an enumerator added on one side only. It compares totals, not order, so two
// swapped rows would still compile and return the wrong mesh.
static_assert(std::size(kTables) == size_t(EElectricalMesh::count));

} // namespace

// The argument must be below count, since it indexes both arrays directly. For example, coreHolder
// is 6, which selects the seventh row: one group in centimetres.
CMesh& ElectricalMesh(EElectricalMesh which)
{
    // The slots start out null, which marks a mesh as not built yet. They are never reset, so a
    // returned reference stays valid until static objects are destroyed at program exit.
    static std::array<std::unique_ptr<CMesh>, size_t(EElectricalMesh::count)> meshes;
    // A reference to the slot itself, so that the assignment below is still there on the next
    // call.
    std::unique_ptr<CMesh>& mesh = meshes[size_t(which)];
    if (!mesh)
    {
        const SMeshTable& table = kTables[size_t(which)];
        // The pointer pair is a half-open range, so exactly count groups are copied and the
        // constant table stays untouched.
        mesh = std::make_unique<CMesh>(std::vector<CMesh::SGroup>(table.groups, table.groups + table.count),
                                       table.unit);
    }
    return *mesh;
}
