#pragma once

#include "framework/Mesh.h"

// The groups of the compiled-in meshes, written at build time by
// tolvane_meshgen (meshes/generator/) in each mesh's stored unit.
extern const CMesh::SGroup g_crankHandleWithGripGroups[2]; // rod, grip; centimetres
extern const CMesh::SGroup g_driftGroups[1];               // centimetres
extern const CMesh::SGroup g_selfLockNutGroups[1];         // metres
extern const CMesh::SGroup g_boilerEndGroups[1];           // centimetres

// Rods, bolts, pins and rod fittings.
extern const CMesh::SGroup g_triAxleRod315Groups[1];  // metres
extern const CMesh::SGroup g_triAxleRod315aGroups[1]; // metres
extern const CMesh::SGroup g_triAxleRod315bGroups[1]; // metres
extern const CMesh::SGroup g_triAxleRod316Groups[1];  // metres
extern const CMesh::SGroup g_triAxleRod316aGroups[1]; // metres
extern const CMesh::SGroup g_triAxleRod316bGroups[1]; // metres
extern const CMesh::SGroup g_triAxleRod317Groups[1];  // metres
extern const CMesh::SGroup g_triAxleRod318cGroups[1]; // metres
extern const CMesh::SGroup g_triAxleRodB634Groups[1]; // metres
extern const CMesh::SGroup g_squaredEndRodGroups[1];  // inches
extern const CMesh::SGroup g_pivotAxleGroups[1];      // metres
extern const CMesh::SGroup g_socketHeadGroups[1];     // millimetres
extern const CMesh::SGroup g_palletPinGroups[1];      // centimetres
extern const CMesh::SGroup g_miniShockPinGroups[1];   // metres
extern const CMesh::SGroup g_woodRollerGroups[1];     // metres
extern const CMesh::SGroup g_triAxleClutchGroups[1];  // metres
extern const CMesh::SGroup g_colletNutGroups[1];      // metres

// Gears.
extern const CMesh::SGroup g_triAxlePinion12Groups[1];     // metres
extern const CMesh::SGroup g_triAxlePinion24Groups[1];     // metres
extern const CMesh::SGroup g_triAxlePinion19Groups[1];     // metres
extern const CMesh::SGroup g_triAxleRodConnectorGroups[1]; // metres
extern const CMesh::SGroup g_largeToothedPinionGroups[2];  // wheel, face ring; centimetres
extern const CMesh::SGroup g_triAxleGearGroups[1];         // metres
extern const CMesh::SGroup g_triAxleContrateGroups[1];     // metres
