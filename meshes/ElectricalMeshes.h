#pragma once

class CMesh;

// The meshes of the electrical set, the battery boxes and the rigid
// mesh-drawn parts, built once on first use.
enum class EElectricalMesh
{
    coil520Body,           // 1 group, inches
    coil520Winding,        // 1 group, inches
    coil520Contacts,       // 2 groups, inches
    coil522Body,           // 1 group, inches
    coil522Winding,        // 1 group, inches
    coil522Contacts,       // 2 groups, inches
    coreHolder,            // 1 group, centimetres
    core526,               // 3 groups, inches
    core527,               // 1 group, inches
    shortCircuitPiece,     // 1 group, centimetres
    magnet,                // 2 groups, centimetres
    magnetHolder,          // 1 group, inches
    lampHolder,            // 3 groups, inches
    lampGlass,             // 1 group, centimetres
    lampContacts,          // 1 group, centimetres
    lampInsulation,        // 1 group, centimetres
    battery6VBody,         // 4 groups, metres
    battery6VCovers,       // 2 groups, metres
    battery6VLever,        // 1 group, metres
    battery6VNuts,         // 9 groups, metres
    battery3VBody,         // 2 groups, metres
    battery3VCovers,       // 2 groups, metres
    battery3VLever,        // 1 group, metres
    battery3VNuts,         // 7 groups, metres
    propellerBlade,        // 2 groups, centimetres
    shaftingStandardLarge, // 1 group, centimetres
    shaftingStandardSmall, // 1 group, centimetres
    clutchSpring,          // 1 group, centimetres
    fixedDoubleBracket,    // 1 group, metres
    mobileDoubleBracket,   // 1 group, metres
    narrowSpacerStrip,     // 1 group, metres
    steeringJoint,         // 1 group, metres
    reel,                  // 1 group, centimetres
    bell,                  // 1 group, centimetres
    count
};

CMesh& ElectricalMesh(EElectricalMesh which);
