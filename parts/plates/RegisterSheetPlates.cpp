/*
 * Enters the sheet-part classes in the registration table, one family list at a time, and gathers
 * the results into a single answer.
 */
#include "parts/plates/RegisterSheetPlates.h"

#include "framework/PartClassTable.h"
#include "generated/PartFamilyClasses.h"
#include "parts/plates/BearingCatalogue.h"
#include "parts/plates/CircularPlateCatalogue.h"
#include "parts/plates/CornerBracketCatalogue.h"
#include "parts/plates/CornerGussetCatalogue.h"
#include "parts/plates/CurvedStripCatalogue.h"
#include "parts/plates/FlangedPlateCatalogue.h"
#include "parts/plates/FlexiblePlateCatalogue.h"
#include "parts/plates/HookCatalogue.h"
#include "parts/plates/LargePlateCatalogue.h"
#include "parts/plates/PlasticPlateCatalogue.h"
#include "parts/plates/RackSpringSeatCatalogue.h"
#include "parts/plates/RodConnectorCatalogue.h"
#include "parts/plates/RolledPlateCatalogue.h"
#include "parts/plates/ShapedFlexiblePlateCatalogue.h"
#include "parts/plates/TriangularPlateCatalogue.h"

bool RegisterSheetPlateClasses()
{
    bool all = RegisterCatalogueClasses<TV_FLANGED_PLATE_CLASSES>();
    // The &= operator does not short-circuit, so a family that fails does not stop the later ones:
    // if this one answers false, the thirteen after it are still registered and the result stays
    // false. Rewriting it with && would skip them.
    all &= RegisterCatalogueClasses<TV_CURVED_STRIP_CLASSES>();
    all &= RegisterCatalogueClasses<TV_ROLLED_PLATE_CLASSES>();
    all &= RegisterCatalogueClasses<TV_FLEXIBLE_PLATE_CLASSES>();
    all &= RegisterCatalogueClasses<TV_PLASTIC_PLATE_CLASSES>();
    all &= RegisterCatalogueClasses<TV_TRIANGULAR_PLATE_CLASSES>();
    all &= RegisterCatalogueClasses<TV_SHAPED_FLEXIBLE_PLATE_CLASSES>();
    all &= RegisterCatalogueClasses<TV_CIRCULAR_PLATE_CLASSES>();
    all &= RegisterCatalogueClasses<TV_CORNER_GUSSET_CLASSES>();
    all &= RegisterCatalogueClasses<TV_CORNER_BRACKET_CLASSES>();
    // The ten families above match SheetPlateIndices and the five from here on match
    // BentSheetPartIndices, in the same order. Those lists are kept separately, so a new family
    // has to be added in both places.
    all &= RegisterCatalogueClasses<TV_BEARING_CLASSES>();
    all &= RegisterCatalogueClasses<TV_HOOK_CLASSES>();
    all &= RegisterCatalogueClasses<TV_ROD_CONNECTOR_CLASSES>();
    all &= RegisterCatalogueClasses<TV_LARGE_PLATE_CLASSES>();
    all &= RegisterCatalogueClasses<TV_SPRING_CLASSES>();
    return all;
}
