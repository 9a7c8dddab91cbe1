#include "parts/RegisterAllParts.h"

#include "framework/PartClassTable.h"
#include "generated/PartFamilyClasses.h"
#include "parts/fasteners/Collars.h"
#include "parts/fasteners/RodFittings.h"

// Collars, couplings, bosses and the other parts that sit on rods.
void RegisterRodParts()
{
    RegisterCatalogueClasses<TV_ROD_PART_CLASSES>();
}
