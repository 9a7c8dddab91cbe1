// Registration of the bent strips, double angle strips and the girders.

#include "framework/PartClassTable.h"
#include "generated/PartFamilyClasses.h"
#include "parts/strips/AngleGirderCatalogue.h"
#include "parts/strips/BentStripCatalogue.h"
#include "parts/strips/BracedGirderCatalogue.h"
#include "parts/strips/DoubleAngleStripCatalogue.h"
#include "parts/strips/FlatGirderCatalogue.h"

// The class list is a template argument, so the set of classes is fixed when this is compiled.
bool RegisterBentStripClasses()
{
    return RegisterCatalogueClasses<TV_BENT_STRIP_CLASSES>();
}

bool RegisterDoubleAngleStripClasses()
{
    return RegisterCatalogueClasses<TV_DOUBLE_ANGLE_STRIP_CLASSES>();
}

// Returns the table's answer for this family alone; the other families have no influence on it.
bool RegisterBracedGirderClasses()
{
    return RegisterCatalogueClasses<TV_BRACED_GIRDER_CLASSES>();
}

bool RegisterAngleGirderClasses()
{
    return RegisterCatalogueClasses<TV_ANGLE_GIRDER_CLASSES>();
}

// A new class joins through the list macro, with its header included above.
bool RegisterFlatGirderClasses()
{
    return RegisterCatalogueClasses<TV_FLAT_GIRDER_CLASSES>();
}
