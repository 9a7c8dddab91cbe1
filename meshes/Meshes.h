#pragma once

class CMesh;

// The meshes of the mesh-drawn classes, built once on first use.
CMesh& CrankHandleWithGripMesh(); // 19g: rod and grip, centimetres
CMesh& DriftMesh();               // 36c: centimetres
CMesh& SelfLockNutMesh();         // 37h: metres
CMesh& BoilerEndMesh();           // 162a: the body, centimetres

// Rods, bolts, pins and rod fittings.
// Tri-axle rod of the catalogue index (845-852, 961): metres; null for
// another index.
CMesh* TriAxleRodMesh(int catalogueIndex);
CMesh& SquaredEndRodMesh(); // 555: inches
CMesh& PivotAxleMesh();     // 260d: metres
CMesh& SocketHeadMesh();    // Allen bolts: millimetres
CMesh& PalletPinMesh();     // 251: centimetres
CMesh& MiniShockPinMesh();  // 120e: metres
CMesh& WoodRollerMesh();    // 106: metres
CMesh& TriAxleClutchMesh(); // 144c: metres
CMesh& ColletNutMesh();     // P78: metres

// Strips.
CMesh& SShapedStripMesh();   // B572: metres
CMesh& ChannelSegmentMesh(); // 119: metres
// Wheels, pulleys, tyres, the shock absorber bodies and the commutator.
CMesh& CommutatorMesh();         // 551: disc, contacts: centimetres
CMesh& TriAxlePulley21Mesh();    // 21p3p: metres
CMesh& TriAxlePulley22bMesh();   // 22b3p: metres
CMesh& TriAxlePulley22cMesh();   // 22c3p: metres
CMesh& TriAxlePulley23bMesh();   // 23b3p: metres
CMesh& PlasticPulleyMesh();      // 23: centimetres
CMesh& ShockFemaleMesh();        // 120df: metres
CMesh& ShockMaleMesh();          // 120dm: metres
CMesh& SpokedWheelMesh();        // 19a: inches
CMesh& FlywheelMesh();           // 132: body, pulley: inches
CMesh& SteeringWheel185Mesh();   // 185: wheel, top: inches
CMesh& SteeringWheel185aMesh();  // 185a: wheel, top: inches
CMesh& RoadWheel187_2Mesh();     // 187-2: tyre, disc: inches
CMesh& RoadWheel187bMesh();      // 187b: tyre, disc: inches
CMesh& WheelCentreMesh();        // 187e: inches
CMesh& Wheel187gMesh();          // 187g: metres
CMesh& Wheel187mMesh();          // 187m: metres
CMesh& SteeringWheel321Mesh();   // 321: metres
CMesh& SplitSteeringWheelMesh(); // 321a: metres
CMesh& RoadWheel331nMesh();      // 331n: millimetres
CMesh& Tyre142jMesh();           // 142j: metres
CMesh& Tyre142lMesh();           // 142l: metres
CMesh& Tyre142mMesh();           // 142m: metres
CMesh& Tyre142rMesh();           // 142r: metres
CMesh& Tyre452Mesh();            // 452: tyre, 32 blocks: inches
CMesh& TyreA045Mesh();           // a045: metres
// Plates and sheet parts.
CMesh& FlangedPlate52Mesh();    // 52: centimetres
CMesh& ScientificHookMesh();    // 57a: centimetres
CMesh& LoadedHookMesh();        // 57b_2: centimetres
CMesh& SmallLoadedHookMesh();   // 57c_2: centimetres
CMesh& RodStripConnectorMesh(); // 212: metres
CMesh& ThreeWayConnectorMesh(); // 213a, 213b: metres
CMesh& PlasticRackStripMesh();  // 110c: millimetres
CMesh& FlexibleSeatMesh();      // 177a: metres
// Gears.
CMesh& TriAxlePinion12Mesh();     // 25b3p: metres
CMesh& TriAxlePinion24Mesh();     // 25d3p: metres
CMesh& TriAxlePinion19Mesh();     // 26p3p: metres
CMesh& TriAxleRodConnectorMesh(); // 213d3p: metres
CMesh& LargeToothedPinionMesh();  // 167c: wheel and face ring, centimetres
CMesh& TriAxleGearMesh();         // 27a3p: metres
CMesh& TriAxleContrateMesh();     // 28p3p: metres

// Motors and gearboxes, in the units their classes name.
enum class EMotorMesh
{
    m5Body,         // M5(A): gearbox, motor; metres
    m5Cover,        // M5(B): metres
    m5GearSwitch,   // M5(C): dial and six marks; millimetres
    m5SwitchLever,  // M5(E): millimetres
    mk2Body,        // Mk2(A): inches
    mk2Cap,         // Mk2(B): inches
    mrBody,         // MR(A): millimetres
    mrShaft,        // MR(C): millimetres
    unit700Body,    // 700(A): millimetres
    gearbox760Body, // 760(A): metres
    gearbox760Rod,  // 760(B): metres
    unit770Body,    // 770(A): metres
    unit770Rod,     // 770(B): metres
    count
};
CMesh& MotorMesh(EMotorMesh which);
// Drive parts.
CMesh& PlasticSprocketMesh();  // P96: metres
CMesh& GearedHubMesh();        // 187c: metres
CMesh& GearedRollerRaceMesh(); // 167a_2: plate, ring: centimetres
