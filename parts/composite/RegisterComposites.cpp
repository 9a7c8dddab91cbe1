/*
 * Enters the composite family in the part-class table, group by group. Catalogue classes and
 * pieces go through separate calls, and the class lists come in as macros used as template
 * arguments. The results are gathered into one answer that is true only if every group succeeded.
 */
#include "parts/composite/RegisterComposites.h"
#include "parts/RegisterAllParts.h"

#include "framework/PartClassTable.h"
#include "generated/PartFamilyClasses.h"
#include "parts/composite/BallRace.h"
#include "parts/composite/BatteryBox.h"
#include "parts/composite/C114.h"
#include "parts/composite/C118.h"
#include "parts/composite/C130.h"
#include "parts/composite/C130a.h"
#include "parts/composite/C140.h"
#include "parts/composite/C162a.h"
#include "parts/composite/C164.h"
#include "parts/composite/C165.h"
#include "parts/composite/C167b.h"
#include "parts/composite/C198.h"
#include "parts/composite/CM1.h"
#include "parts/composite/CM3.h"
#include "parts/composite/CircularGirder.h"
#include "parts/composite/Clockwork.h"
#include "parts/composite/Electrical.h"
#include "parts/composite/Lamps.h"
#include "parts/composite/MeshParts.h"
#include "parts/composite/MotorUnit.h"
#include "parts/composite/PowerDrive.h"

// The composites and their pieces: the round parts, circular girders, hinges
// and eccentrics, the electrical set, magnets and lamps, the battery boxes, the
// rigid mesh and outline parts, the ball thrust race, the motors and gearboxes.
bool RegisterCompositeClasses()
{
    // The &= operator evaluates its right side even when `all` is already false, so one failed
    // group does not keep the later ones out of the table. With && the first failure would skip
    // them.
    bool all = RegisterCatalogueClasses<TV_JOINTED_CLASSES>();
    all &= RegisterPieceClasses<TV_JOINTED_PIECES>();
    all &= RegisterCatalogueClasses<TV_ROUND_CLASSES>();
    all &= RegisterPieceClasses<TV_ROUND_PIECES>();
    all &= RegisterCatalogueClasses<TV_CIRCULAR_GIRDER_CLASSES>();
    all &= RegisterPieceClasses<TV_CIRCULAR_GIRDER_PIECES>();
    all &= RegisterCatalogueClasses<TV_ELECTRICAL_CLASSES>();
    all &= RegisterPieceClasses<TV_ELECTRICAL_PIECES>();
    all &= RegisterCatalogueClasses<TV_MAGNET_AND_LAMP_CLASSES>();
    all &= RegisterPieceClasses<TV_MAGNET_AND_LAMP_PIECES>();
    all &= RegisterCatalogueClasses<TV_BATTERY_BOX_CLASSES>();
    all &= RegisterPieceClasses<TV_BATTERY_BOX_PIECES>();
    // The rigid parts and the ball race have a catalogue list only, with no matching call for
    // pieces.
    all &= RegisterCatalogueClasses<TV_RIGID_CLASSES>();
    all &= RegisterCatalogueClasses<TV_BALL_RACE_CLASSES>();
    all &= RegisterCatalogueClasses<TV_MOTOR_CLASSES>();
    all &= RegisterPieceClasses<TV_MOTOR_PIECES>();
    return all;
}

void RegisterComposites()
{
    // The answer is dropped here; a caller that needs it calls RegisterCompositeClasses directly.
    RegisterCompositeClasses();
}
