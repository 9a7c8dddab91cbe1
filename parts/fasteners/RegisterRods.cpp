#include "parts/RegisterAllParts.h"

#include "framework/PartClassTable.h"
#include "generated/PartFamilyClasses.h"
#include "parts/fasteners/KeywayRod.h"
#include "parts/fasteners/PivotRod.h"
#include "parts/fasteners/Rod.h"
#include "parts/fasteners/ThreadedPin.h"
#include "parts/fasteners/ThreadedRod.h"
#include "parts/fasteners/TriAxleRod.h"

// The rods: plain, keyway, pivot and tri-axle rods, the pivot axle, screwed rods
// and threaded pins.
void RegisterRods()
{
    RegisterCatalogueClasses<TV_ROD_CLASSES>();
}
