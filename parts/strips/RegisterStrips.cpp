/*
 * Registers the strip families one after another through RegisterCatalogueClasses. RegisterStrips
 * is the single entry that runs them all.
 */
#include "parts/strips/RegisterStrips.h"
#include "parts/RegisterAllParts.h"

#include "framework/PartClassTable.h"
#include "generated/PartFamilyClasses.h"
#include "parts/strips/AngleGirderCatalogue.h"
#include "parts/strips/BentStripCatalogue.h"
#include "parts/strips/BracedGirderCatalogue.h"
#include "parts/strips/DoubleAngleStripCatalogue.h"
#include "parts/strips/FlatGirderCatalogue.h"
#include "parts/strips/StripCatalogue.h"

bool RegisterStripClasses()
{
    return RegisterCatalogueClasses<TV_STRIP_CLASSES>();
}

void RegisterStrips()
{
    // The results are not read here, so a false from one family does not keep the next from being
    // registered.
    RegisterStripClasses();
    RegisterBentStripClasses();
    RegisterDoubleAngleStripClasses();
    RegisterBracedGirderClasses();
    RegisterAngleGirderClasses();
    RegisterFlatGirderClasses();
    RegisterStripPartClasses();
}
