// Registration of the rack strips, wiper arms, narrow strips, brackets,
// curved strips, flat rings and the channel segment.

#include "framework/PartClassTable.h"
#include "generated/PartFamilyClasses.h"
#include "parts/strips/BracketCatalogue.h"
#include "parts/strips/CurvedRingCatalogue.h"
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/RackStripCatalogue.h"
#include "parts/strips/RegisterStrips.h"
#include "parts/strips/WiperArmCatalogue.h"

bool RegisterStripPartClasses()
{
    bool all = RegisterCatalogueClasses<TV_RACK_STRIP_CLASSES>();
    all &= RegisterCatalogueClasses<TV_WIPER_ARM_CLASSES>();
    all &= RegisterCatalogueClasses<TV_NARROW_STRIP_CLASSES>();
    all &= RegisterCatalogueClasses<TV_BRACKET_CLASSES>();
    all &= RegisterCatalogueClasses<TV_CURVED_RING_CLASSES>();
    return all;
}
