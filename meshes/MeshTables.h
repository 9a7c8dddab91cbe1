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

// Strips.
extern const CMesh::SGroup g_sShapedStripGroups[1];   // metres
extern const CMesh::SGroup g_channelSegmentGroups[1]; // metres
// Wheels, pulleys, tyres and the shock absorber bodies.
extern const CMesh::SGroup g_commutatorGroups[2];         // 551: disc, contacts, centimetres
extern const CMesh::SGroup g_triAxlePulley21Groups[1];    // 21p3p, metres
extern const CMesh::SGroup g_triAxlePulley22bGroups[1];   // 22b3p, metres
extern const CMesh::SGroup g_triAxlePulley22cGroups[1];   // 22c3p, metres
extern const CMesh::SGroup g_triAxlePulley23bGroups[1];   // 23b3p, metres
extern const CMesh::SGroup g_plasticPulleyGroups[1];      // 23, centimetres
extern const CMesh::SGroup g_shockFemaleGroups[1];        // 120df, metres
extern const CMesh::SGroup g_shockMaleGroups[1];          // 120dm, metres
extern const CMesh::SGroup g_spokedWheelGroups[1];        // 19a, inches
extern const CMesh::SGroup g_flywheelGroups[2];           // 132: body, pulley, inches
extern const CMesh::SGroup g_steeringWheel185Groups[2];   // 185: wheel, top, inches
extern const CMesh::SGroup g_steeringWheel185aGroups[2];  // 185a: wheel, top, inches
extern const CMesh::SGroup g_roadWheel187_2Groups[2];     // 187-2: tyre, disc, inches
extern const CMesh::SGroup g_roadWheel187bGroups[2];      // 187b: tyre, disc, inches
extern const CMesh::SGroup g_wheelCentreGroups[24];       // 187e, inches
extern const CMesh::SGroup g_wheel187gGroups[1];          // 187g, metres
extern const CMesh::SGroup g_wheel187mGroups[1];          // 187m, metres
extern const CMesh::SGroup g_steeringWheel321Groups[1];   // 321, metres
extern const CMesh::SGroup g_splitSteeringWheelGroups[1]; // 321a, metres
extern const CMesh::SGroup g_roadWheel331nGroups[1];      // 331n, millimetres
extern const CMesh::SGroup g_tyre142jGroups[1];           // 142j, metres
extern const CMesh::SGroup g_tyre142lGroups[1];           // 142l, metres
extern const CMesh::SGroup g_tyre142mGroups[1];           // 142m, metres
extern const CMesh::SGroup g_tyre142rGroups[1];           // 142r, metres
extern const CMesh::SGroup g_tyre452Groups[33];           // 452: tyre, 32 blocks, inches
extern const CMesh::SGroup g_tyreA045Groups[1];           // a045, metres
// Plates and sheet parts.
extern const CMesh::SGroup g_flangedPlate52Groups[1];    // centimetres
extern const CMesh::SGroup g_scientificHookGroups[1];    // centimetres
extern const CMesh::SGroup g_loadedHookGroups[1];        // centimetres
extern const CMesh::SGroup g_smallLoadedHookGroups[1];   // centimetres
extern const CMesh::SGroup g_rodStripConnectorGroups[1]; // metres
extern const CMesh::SGroup g_threeWayConnectorGroups[1]; // metres
extern const CMesh::SGroup g_plasticRackStripGroups[1];  // millimetres
extern const CMesh::SGroup g_flexibleSeatGroups[1];      // metres
// Gears.
extern const CMesh::SGroup g_triAxlePinion12Groups[1];     // metres
extern const CMesh::SGroup g_triAxlePinion24Groups[1];     // metres
extern const CMesh::SGroup g_triAxlePinion19Groups[1];     // metres
extern const CMesh::SGroup g_triAxleRodConnectorGroups[1]; // metres
extern const CMesh::SGroup g_largeToothedPinionGroups[2];  // wheel, face ring; centimetres
extern const CMesh::SGroup g_triAxleGearGroups[1];         // metres
extern const CMesh::SGroup g_triAxleContrateGroups[1];     // metres
// Motors and gearboxes.
extern const CMesh::SGroup g_m5BodyGroups[2];         // gearbox, motor; metres
extern const CMesh::SGroup g_m5CoverGroups[1];        // metres
extern const CMesh::SGroup g_m5GearSwitchGroups[7];   // dial, six marks; millimetres
extern const CMesh::SGroup g_m5SwitchLeverGroups[1];  // millimetres
extern const CMesh::SGroup g_mk2BodyGroups[1];        // inches
extern const CMesh::SGroup g_mk2CapGroups[1];         // inches
extern const CMesh::SGroup g_mrBodyGroups[1];         // millimetres
extern const CMesh::SGroup g_mrShaftGroups[1];        // millimetres
extern const CMesh::SGroup g_unit700BodyGroups[1];    // millimetres
extern const CMesh::SGroup g_gearbox760BodyGroups[1]; // metres
extern const CMesh::SGroup g_gearbox760RodGroups[1];  // metres
extern const CMesh::SGroup g_unit770BodyGroups[1];    // metres
extern const CMesh::SGroup g_unit770RodGroups[1];     // metres
// Drive parts.
extern const CMesh::SGroup g_plasticSprocketGroups[1];  // P96, metres
extern const CMesh::SGroup g_gearedHubGroups[1];        // 187c, metres
extern const CMesh::SGroup g_gearedRollerRaceGroups[2]; // 167a_2: plate, ring; centimetres
