#pragma once

class CMesh;

// The meshes of the mesh-drawn classes, built once on first use.
CMesh& CrankHandleWithGripMesh(); // 19g: rod and grip, centimetres
CMesh& DriftMesh();               // 36c: centimetres
CMesh& SelfLockNutMesh();         // 37h: metres
CMesh& BoilerEndMesh();           // 162a: the body, centimetres
