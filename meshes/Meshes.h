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

// Gears.
CMesh& TriAxlePinion12Mesh();     // 25b3p: metres
CMesh& TriAxlePinion24Mesh();     // 25d3p: metres
CMesh& TriAxlePinion19Mesh();     // 26p3p: metres
CMesh& TriAxleRodConnectorMesh(); // 213d3p: metres
CMesh& LargeToothedPinionMesh();  // 167c: wheel and face ring, centimetres
CMesh& TriAxleGearMesh();         // 27a3p: metres
CMesh& TriAxleContrateMesh();     // 28p3p: metres
