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

// Plates and sheet parts.
CMesh& FlangedPlate52Mesh();    // 52: centimetres
CMesh& ScientificHookMesh();    // 57a: centimetres
CMesh& LoadedHookMesh();        // 57b_2: centimetres
CMesh& SmallLoadedHookMesh();   // 57c_2: centimetres
CMesh& RodStripConnectorMesh(); // 212: metres
CMesh& ThreeWayConnectorMesh(); // 213a, 213b: metres
CMesh& PlasticRackStripMesh();  // 110c: millimetres
CMesh& FlexibleSeatMesh();      // 177a: metres
