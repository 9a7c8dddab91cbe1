#pragma once

class CMesh;

// The meshes of the mesh-drawn classes, built once on first use.
const CMesh& CrankHandleWithGripMesh(); // 19g: rod and grip, centimetres
const CMesh& DriftMesh();               // 36c: centimetres
const CMesh& SelfLockNutMesh();         // 37h: metres
