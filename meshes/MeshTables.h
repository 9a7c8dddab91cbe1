#pragma once

#include "framework/Mesh.h"

// The groups of the compiled-in meshes, written at build time by
// tolvane_meshgen (meshes/generator/) in each mesh's stored unit.
extern const CMesh::SGroup g_crankHandleWithGripGroups[2]; // rod, grip; centimetres
extern const CMesh::SGroup g_driftGroups[1];               // centimetres
extern const CMesh::SGroup g_selfLockNutGroups[1];         // metres
extern const CMesh::SGroup g_boilerEndGroups[1];           // centimetres
