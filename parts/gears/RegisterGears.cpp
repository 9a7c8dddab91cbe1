#include "parts/RegisterAllParts.h"

#include "framework/PartClassTable.h"
#include "generated/PartFamilyClasses.h"
#include "parts/gears/C032.h"
#include "parts/gears/ContrateCatalogue.h"
#include "parts/gears/DogClutch.h"
#include "parts/gears/GearRing.h"
#include "parts/gears/GearWheelCatalogue.h"
#include "parts/gears/HelicalCatalogue.h"
#include "parts/gears/MeshGears.h"
#include "parts/gears/PinionCatalogue.h"
#include "parts/gears/SprocketCatalogue.h"
#include "parts/gears/ToothedPlates.h"

// The gear families: pinions, gear wheels, contrate and bevel gears, helical
// gears and the worm; and the drives: sprocket wheels, gear rings, the
// geared hub, dog clutches, pawls, cams and the large toothed parts.
void RegisterGears()
{
    CGear::AddMeshingDelegate(TV_RUNTIME_CLASS(CContrateGear));
    CGear::AddMeshingDelegate(TV_RUNTIME_CLASS(CGearRing));
    CGear::AddMeshingDelegate(TV_RUNTIME_CLASS(C187c));
    RegisterCatalogueClasses<TV_GEAR_CLASSES>();
    RegisterCatalogueClasses<TV_DRIVE_CLASSES>();
}
