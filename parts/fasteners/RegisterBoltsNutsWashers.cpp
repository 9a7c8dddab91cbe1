#include "parts/RegisterAllParts.h"

#include "framework/PartClassTable.h"
#include "generated/PartFamilyClasses.h"
#include "parts/fasteners/C037a.h"
#include "parts/fasteners/C037b.h"
#include "parts/fasteners/C037c.h"
#include "parts/fasteners/C037h.h"
#include "parts/fasteners/C038.h"
#include "parts/fasteners/C038a.h"
#include "parts/fasteners/C038b.h"
#include "parts/fasteners/C038d.h"
#include "parts/fasteners/C069.h"
#include "parts/fasteners/C069a.h"
#include "parts/fasteners/C069b.h"
#include "parts/fasteners/C069c.h"
#include "parts/fasteners/C111.h"
#include "parts/fasteners/C111a.h"
#include "parts/fasteners/C111b.h"
#include "parts/fasteners/C111c.h"
#include "parts/fasteners/C111d.h"
#include "parts/fasteners/C111e.h"
#include "parts/fasteners/C111f.h"
#include "parts/fasteners/C111g.h"
#include "parts/fasteners/C111h.h"
#include "parts/fasteners/C140z.h"
#include "parts/fasteners/C147b_A.h"
#include "parts/fasteners/C147d_A.h"
#include "parts/fasteners/C147f_A.h"
#include "parts/fasteners/C147g_A.h"
#include "parts/fasteners/C147h_A.h"
#include "parts/fasteners/C231.h"
#include "parts/fasteners/C543.h"
#include "parts/fasteners/C544.h"
#include "parts/fasteners/C545.h"
#include "parts/fasteners/PivotBolt.h"
#include "parts/fasteners/ScrewParts.h"
#include "parts/fasteners/ThreadedPin.h"

// Bolts, nuts and washers, Allen and pivot bolts, the threaded pins' nuts and
// the screws with holes of their own. The family bases are not named by
// documents, so only the catalogue classes are entered.
void RegisterBoltsNutsWashers()
{
    RegisterCatalogueClasses<TV_BOLT_NUT_WASHER_CLASSES>();
}
