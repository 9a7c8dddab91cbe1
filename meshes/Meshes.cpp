/*
 * Gives the rest of the program access to the compiled-in meshes declared in MeshTables.h, mostly
 * through one function per mesh. Each function copies its constant group array into a vector with
 * Groups() and builds a function-local static CMesh from it, together with the unit the array is
 * stored in. The mesh is therefore made on first use and shared by later callers. TriAxleRodMesh
 * and MotorMesh choose among several such meshes by a catalogue index or an enum value.
 */
#include "meshes/Meshes.h"

#include "framework/Mesh.h"
#include "meshes/MeshTables.h"

#include <iterator>

namespace
{

// The length comes from the array type, so a table that gains groups needs a new bound in
// MeshTables.h but no change here. A pointer argument would not match this parameter.
template <size_t N> std::vector<CMesh::SGroup> Groups(const CMesh::SGroup (&groups)[N])
{
    // Copies the groups in table order, so a group keeps its index: in a table listed as rod,
    // grip, the rod stays 0 and the grip 1.
    return {std::begin(groups), std::end(groups)};
}

} // namespace

// The accessors below follow this pattern. The returned reference is not const and refers to the
// one shared mesh, so a change made through it is seen by every other user of that mesh.
CMesh& CrankHandleWithGripMesh()
{
    // A local static is initialised once, when control first gets here, and C++ makes simultaneous
    // first calls wait for it. The unit must agree with the one noted for the table in
    // MeshTables.h, because nothing at compile time ties the two together.
    static CMesh mesh(Groups(g_crankHandleWithGripGroups), CMesh::EUnit::centimetre);
    return mesh;
}

CMesh& DriftMesh()
{
    static CMesh mesh(Groups(g_driftGroups), CMesh::EUnit::centimetre);
    return mesh;
}

CMesh& SelfLockNutMesh()
{
    // Metres here, although the neighbouring meshes use centimetres: the unit belongs to each
    // table, so it can't be copied from the function above.
    static CMesh mesh(Groups(g_selfLockNutGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& BoilerEndMesh()
{
    static CMesh mesh(Groups(g_boilerEndGroups), CMesh::EUnit::centimetre);
    return mesh;
}

// ---- rods, bolts, pins and rod fittings ----

CMesh* TriAxleRodMesh(int catalogueIndex)
{
    // All nine statics sit ahead of the switch, so the first call builds the whole family whatever
    // index it is given, even one that ends in a null result. Later calls only run the switch.
    static CMesh mesh315(Groups(g_triAxleRod315Groups), CMesh::EUnit::metre);
    static CMesh mesh315a(Groups(g_triAxleRod315aGroups), CMesh::EUnit::metre);
    static CMesh mesh315b(Groups(g_triAxleRod315bGroups), CMesh::EUnit::metre);
    static CMesh mesh316(Groups(g_triAxleRod316Groups), CMesh::EUnit::metre);
    static CMesh mesh316a(Groups(g_triAxleRod316aGroups), CMesh::EUnit::metre);
    static CMesh mesh316b(Groups(g_triAxleRod316bGroups), CMesh::EUnit::metre);
    static CMesh mesh317(Groups(g_triAxleRod317Groups), CMesh::EUnit::metre);
    static CMesh mesh318c(Groups(g_triAxleRod318cGroups), CMesh::EUnit::metre);
    static CMesh meshB634(Groups(g_triAxleRodB634Groups), CMesh::EUnit::metre);
    // The result is a pointer and not a reference, because an index may have no mesh here. For
    // example, 848 gives mesh316, while 853 falls to the default.
    switch (catalogueIndex)
    {
    case 845:
        return &mesh315;
    case 846:
        return &mesh315a;
    case 847:
        return &mesh315b;
    case 848:
        return &mesh316;
    case 849:
        return &mesh316a;
    case 850:
        return &mesh316b;
    case 851:
        return &mesh317;
    case 852:
        return &mesh318c;
    // Stands apart from the run 845 to 852, so the index can't be turned into an array offset by
    // simple subtraction.
    case 961:
        return &meshB634;
    default:
        // Null means the index is not one of these rods, so a caller has to test the result before
        // using it.
        return nullptr;
    }
}

CMesh& SquaredEndRodMesh()
{
    // The only rod table held in inches; the nine rods above are in metres.
    static CMesh mesh(Groups(g_squaredEndRodGroups), CMesh::EUnit::inch);
    return mesh;
}

CMesh& PivotAxleMesh()
{
    static CMesh mesh(Groups(g_pivotAxleGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& SocketHeadMesh()
{
    // Millimetres, so the same size is a number a thousand times larger than in the metre tables
    // around it. A wrong enumerator would still compile.
    static CMesh mesh(Groups(g_socketHeadGroups), CMesh::EUnit::millimetre);
    return mesh;
}

CMesh& PalletPinMesh()
{
    static CMesh mesh(Groups(g_palletPinGroups), CMesh::EUnit::centimetre);
    return mesh;
}

CMesh& MiniShockPinMesh()
{
    static CMesh mesh(Groups(g_miniShockPinGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& WoodRollerMesh()
{
    static CMesh mesh(Groups(g_woodRollerGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& TriAxleClutchMesh()
{
    static CMesh mesh(Groups(g_triAxleClutchGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& ColletNutMesh()
{
    static CMesh mesh(Groups(g_colletNutGroups), CMesh::EUnit::metre);
    return mesh;
}

// ---- strips ----

CMesh& SShapedStripMesh()
{
    static CMesh mesh(Groups(g_sShapedStripGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& ChannelSegmentMesh()
{
    static CMesh mesh(Groups(g_channelSegmentGroups), CMesh::EUnit::metre);
    return mesh;
}

// ---- wheels, pulleys, tyres ----

CMesh& CommutatorMesh()
{
    // Two groups share this one mesh, with the disc at index 0 and the contacts at index 1, as the
    // table lists them.
    static CMesh mesh(Groups(g_commutatorGroups), CMesh::EUnit::centimetre);
    return mesh;
}

CMesh& TriAxlePulley21Mesh()
{
    static CMesh mesh(Groups(g_triAxlePulley21Groups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& TriAxlePulley22bMesh()
{
    static CMesh mesh(Groups(g_triAxlePulley22bGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& TriAxlePulley22cMesh()
{
    static CMesh mesh(Groups(g_triAxlePulley22cGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& TriAxlePulley23bMesh()
{
    static CMesh mesh(Groups(g_triAxlePulley23bGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& PlasticPulleyMesh()
{
    static CMesh mesh(Groups(g_plasticPulleyGroups), CMesh::EUnit::centimetre);
    return mesh;
}

CMesh& ShockFemaleMesh()
{
    static CMesh mesh(Groups(g_shockFemaleGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& ShockMaleMesh()
{
    static CMesh mesh(Groups(g_shockMaleGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& SpokedWheelMesh()
{
    static CMesh mesh(Groups(g_spokedWheelGroups), CMesh::EUnit::inch);
    return mesh;
}

CMesh& FlywheelMesh()
{
    // Body and pulley are groups of a single mesh, so both are read in the same unit.
    static CMesh mesh(Groups(g_flywheelGroups), CMesh::EUnit::inch);
    return mesh;
}

CMesh& SteeringWheel185Mesh()
{
    static CMesh mesh(Groups(g_steeringWheel185Groups), CMesh::EUnit::inch);
    return mesh;
}

CMesh& SteeringWheel185aMesh()
{
    static CMesh mesh(Groups(g_steeringWheel185aGroups), CMesh::EUnit::inch);
    return mesh;
}

CMesh& RoadWheel187_2Mesh()
{
    static CMesh mesh(Groups(g_roadWheel187_2Groups), CMesh::EUnit::inch);
    return mesh;
}

CMesh& RoadWheel187bMesh()
{
    static CMesh mesh(Groups(g_roadWheel187bGroups), CMesh::EUnit::inch);
    return mesh;
}

CMesh& WheelCentreMesh()
{
    // The template deduces 24 groups here, with no count to keep up to date in this call.
    static CMesh mesh(Groups(g_wheelCentreGroups), CMesh::EUnit::inch);
    return mesh;
}

CMesh& Wheel187gMesh()
{
    static CMesh mesh(Groups(g_wheel187gGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& Wheel187mMesh()
{
    static CMesh mesh(Groups(g_wheel187mGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& SteeringWheel321Mesh()
{
    static CMesh mesh(Groups(g_steeringWheel321Groups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& SplitSteeringWheelMesh()
{
    static CMesh mesh(Groups(g_splitSteeringWheelGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& RoadWheel331nMesh()
{
    // Millimetres, unlike the inch and metre tables of the other wheels.
    static CMesh mesh(Groups(g_roadWheel331nGroups), CMesh::EUnit::millimetre);
    return mesh;
}

CMesh& Tyre142jMesh()
{
    static CMesh mesh(Groups(g_tyre142jGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& Tyre142lMesh()
{
    static CMesh mesh(Groups(g_tyre142lGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& Tyre142mMesh()
{
    static CMesh mesh(Groups(g_tyre142mGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& Tyre142rMesh()
{
    static CMesh mesh(Groups(g_tyre142rGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& Tyre452Mesh()
{
    // The tyre is group 0 and its 32 blocks are groups 1 to 32, which makes the 33 groups of the
    // table.
    static CMesh mesh(Groups(g_tyre452Groups), CMesh::EUnit::inch);
    return mesh;
}

CMesh& TyreA045Mesh()
{
    static CMesh mesh(Groups(g_tyreA045Groups), CMesh::EUnit::metre);
    return mesh;
}

// ---- plates and sheet parts ----

CMesh& FlangedPlate52Mesh()
{
    static CMesh mesh(Groups(g_flangedPlate52Groups), CMesh::EUnit::centimetre);
    return mesh;
}

CMesh& ScientificHookMesh()
{
    static CMesh mesh(Groups(g_scientificHookGroups), CMesh::EUnit::centimetre);
    return mesh;
}

CMesh& LoadedHookMesh()
{
    static CMesh mesh(Groups(g_loadedHookGroups), CMesh::EUnit::centimetre);
    return mesh;
}

CMesh& SmallLoadedHookMesh()
{
    static CMesh mesh(Groups(g_smallLoadedHookGroups), CMesh::EUnit::centimetre);
    return mesh;
}

CMesh& RodStripConnectorMesh()
{
    static CMesh mesh(Groups(g_rodStripConnectorGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& ThreeWayConnectorMesh()
{
    static CMesh mesh(Groups(g_threeWayConnectorGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& PlasticRackStripMesh()
{
    // The one table of this section in millimetres; its neighbours use centimetres or metres.
    static CMesh mesh(Groups(g_plasticRackStripGroups), CMesh::EUnit::millimetre);
    return mesh;
}

CMesh& FlexibleSeatMesh()
{
    static CMesh mesh(Groups(g_flexibleSeatGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& TriAxlePinion12Mesh()
{
    static CMesh mesh(Groups(g_triAxlePinion12Groups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& TriAxlePinion24Mesh()
{
    static CMesh mesh(Groups(g_triAxlePinion24Groups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& TriAxlePinion19Mesh()
{
    static CMesh mesh(Groups(g_triAxlePinion19Groups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& TriAxleRodConnectorMesh()
{
    static CMesh mesh(Groups(g_triAxleRodConnectorGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& LargeToothedPinionMesh()
{
    // The wheel is group 0 and the face ring group 1. This table is in centimetres, while the
    // other gear tables are in metres.
    static CMesh mesh(Groups(g_largeToothedPinionGroups), CMesh::EUnit::centimetre);
    return mesh;
}

CMesh& TriAxleGearMesh()
{
    static CMesh mesh(Groups(g_triAxleGearGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& TriAxleContrateMesh()
{
    static CMesh mesh(Groups(g_triAxleContrateGroups), CMesh::EUnit::metre);
    return mesh;
}

// Unlike TriAxleRodMesh, this builds only the mesh asked for, because each static lies inside its
// own case and is initialised when control first reaches it. It returns a reference, so every path
// has to end in a mesh.
CMesh& MotorMesh(EMotorMesh which)
{
    using EUnit = CMesh::EUnit;
    // There is no default label, which lets compilers that check enum switches report an
    // enumerator added without a case.
    switch (which)
    {
    // The braces give each case its own scope, so the name mesh can be reused for a separate
    // static object in each one.
    case EMotorMesh::m5Body:
    {
        static CMesh mesh(Groups(g_m5BodyGroups), EUnit::metre);
        return mesh;
    }
    case EMotorMesh::m5Cover:
    {
        static CMesh mesh(Groups(g_m5CoverGroups), EUnit::metre);
        return mesh;
    }
    case EMotorMesh::m5GearSwitch:
    {
        // The dial is group 0 and the six marks are groups 1 to 6. The switch parts are in
        // millimetres, although the body and cover of the same motor are in metres.
        static CMesh mesh(Groups(g_m5GearSwitchGroups), EUnit::millimetre);
        return mesh;
    }
    case EMotorMesh::m5SwitchLever:
    {
        static CMesh mesh(Groups(g_m5SwitchLeverGroups), EUnit::millimetre);
        return mesh;
    }
    case EMotorMesh::mk2Body:
    {
        static CMesh mesh(Groups(g_mk2BodyGroups), EUnit::inch);
        return mesh;
    }
    case EMotorMesh::mk2Cap:
    {
        static CMesh mesh(Groups(g_mk2CapGroups), EUnit::inch);
        return mesh;
    }
    case EMotorMesh::mrBody:
    {
        static CMesh mesh(Groups(g_mrBodyGroups), EUnit::millimetre);
        return mesh;
    }
    case EMotorMesh::mrShaft:
    {
        static CMesh mesh(Groups(g_mrShaftGroups), EUnit::millimetre);
        return mesh;
    }
    case EMotorMesh::unit700Body:
    {
        static CMesh mesh(Groups(g_unit700BodyGroups), EUnit::millimetre);
        return mesh;
    }
    case EMotorMesh::gearbox760Body:
    {
        static CMesh mesh(Groups(g_gearbox760BodyGroups), EUnit::metre);
        return mesh;
    }
    case EMotorMesh::gearbox760Rod:
    {
        static CMesh mesh(Groups(g_gearbox760RodGroups), EUnit::metre);
        return mesh;
    }
    case EMotorMesh::unit770Body:
    {
        static CMesh mesh(Groups(g_unit770BodyGroups), EUnit::metre);
        return mesh;
    }
    case EMotorMesh::unit770Rod:
    // Not a mesh, but listed so that the switch names it. It leaves the switch together with
    // unit770Rod and gets that mesh.
    case EMotorMesh::count:
        break;
    }
    // Placed after the switch so that the function ends in a return for any value that matches no
    // earlier case.
    static CMesh mesh(Groups(g_unit770RodGroups), EUnit::metre);
    return mesh;
}

CMesh& PlasticSprocketMesh()
{
    static CMesh mesh(Groups(g_plasticSprocketGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& GearedHubMesh()
{
    static CMesh mesh(Groups(g_gearedHubGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& GearedRollerRaceMesh()
{
    // The plate is group 0 and the ring group 1, in centimetres, while the two drive parts above
    // are in metres.
    static CMesh mesh(Groups(g_gearedRollerRaceGroups), CMesh::EUnit::centimetre);
    return mesh;
}
