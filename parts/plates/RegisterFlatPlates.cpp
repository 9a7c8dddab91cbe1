/*
 * Registers the flat plate classes and, through RegisterFlatPlates, the sheet plate classes after
 * them.
 */
#include "parts/plates/RegisterFlatPlates.h"
#include "parts/RegisterAllParts.h"

#include "framework/PartClassTable.h"
#include "generated/PartFamilyClasses.h"
#include "parts/plates/FlatPlateCatalogue.h"
#include "parts/plates/RegisterSheetPlates.h"

bool RegisterFlatPlateClasses()
{
    return RegisterCatalogueClasses<TV_FLAT_PLATE_CLASSES>();
}

void RegisterFlatPlates()
{
    // Both answers are dropped, so a refused class goes unreported here.
    RegisterFlatPlateClasses();
    RegisterSheetPlateClasses();
}
