#pragma once

#include <span>

// The catalogue indices of each family's factory classes, in table order: the
// family column of framework/catalogue/PartClasses.txt, from which the build
// writes them. The generator refuses a table whose families differ from the
// ones declared here, so a new family is declared once more, here; a new part
// of a family never is.

// The strips, girders and brackets.
extern const std::span<const int> kStripIndices;
extern const std::span<const int> kBentStripIndices;
extern const std::span<const int> kDoubleAngleStripIndices;
extern const std::span<const int> kBracedGirderIndices;
extern const std::span<const int> kAngleGirderIndices;
extern const std::span<const int> kFlatGirderIndices;
extern const std::span<const int> kRackStripIndices;
extern const std::span<const int> kWiperArmIndices;
extern const std::span<const int> kNarrowStripIndices;
extern const std::span<const int> kBracketIndices;
extern const std::span<const int> kCurvedRingIndices;

// The rods, fasteners, rod parts, wheels, pulleys and springs.
extern const std::span<const int> kRodIndices;
extern const std::span<const int> kRodPartIndices;
extern const std::span<const int> kBoltNutWasherIndices;
extern const std::span<const int> kWheelPulleySpringIndices;

// The plates and sheet parts.
extern const std::span<const int> kFlatPlateIndices;
extern const std::span<const int> kFlangedPlateIndices;
extern const std::span<const int> kCurvedStripIndices;
extern const std::span<const int> kRolledPlateIndices;
extern const std::span<const int> kFlexiblePlateIndices;
extern const std::span<const int> kPlasticPlateIndices;
extern const std::span<const int> kTriangularPlateIndices;
extern const std::span<const int> kShapedFlexiblePlateIndices;
extern const std::span<const int> kCircularPlateIndices;
extern const std::span<const int> kCornerGussetIndices;
extern const std::span<const int> kCornerBracketIndices;
extern const std::span<const int> kBearingIndices;
extern const std::span<const int> kHookIndices;
extern const std::span<const int> kRodConnectorIndices;
extern const std::span<const int> kLargePlateIndices;
extern const std::span<const int> kSpringIndices;

// The gears and drives.
extern const std::span<const int> kGearIndices;
extern const std::span<const int> kDriveIndices;

// The composites.
extern const std::span<const int> kRoundIndices;
extern const std::span<const int> kCircularGirderIndices;
extern const std::span<const int> kJointedIndices;
extern const std::span<const int> kElectricalIndices;
extern const std::span<const int> kMagnetAndLampIndices;
extern const std::span<const int> kBatteryBoxIndices;
extern const std::span<const int> kRigidIndices;
extern const std::span<const int> kBallRaceIndices;
extern const std::span<const int> kMotorIndices;
