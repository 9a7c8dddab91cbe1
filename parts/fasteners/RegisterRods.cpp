#include "parts/RegisterAllParts.h"

#include "model/PartClassTable.h"
#include "parts/fasteners/KeywayRod.h"
#include "parts/fasteners/PivotRod.h"
#include "parts/fasteners/Rod.h"
#include "parts/fasteners/ThreadedPin.h"
#include "parts/fasteners/ThreadedRod.h"
#include "parts/fasteners/TriAxleRod.h"

#define TV_REGISTER_ROD(name) RegisterPartClass(#name, TV_RUNTIME_CLASS(name), &CreatePartOf<name>)

void RegisterRods()
{
    TV_REGISTER_ROD(C013);
    TV_REGISTER_ROD(C013a);
    TV_REGISTER_ROD(C013b);
    TV_REGISTER_ROD(C013c);
    TV_REGISTER_ROD(C013d);
    TV_REGISTER_ROD(C014);
    TV_REGISTER_ROD(C014a);
    TV_REGISTER_ROD(C015);
    TV_REGISTER_ROD(C015a);
    TV_REGISTER_ROD(C015b);
    TV_REGISTER_ROD(C016);
    TV_REGISTER_ROD(C016a);
    TV_REGISTER_ROD(C016b);
    TV_REGISTER_ROD(C017);
    TV_REGISTER_ROD(C018a);
    TV_REGISTER_ROD(C018b);
    TV_REGISTER_ROD(C018c);
    TV_REGISTER_ROD(C018d);
    TV_REGISTER_ROD(C019g);
    TV_REGISTER_ROD(C019h);
    TV_REGISTER_ROD(C019s);
    TV_REGISTER_ROD(C036c);
    TV_REGISTER_ROD(C065);
    TV_REGISTER_ROD(C134);
    TV_REGISTER_ROD(C252);

    // Keyway, pivot and tri-axle rods, the pivot axle, screwed rods and threaded pins.
    TV_REGISTER_ROD(C230);
    TV_REGISTER_ROD(C230a);
    TV_REGISTER_ROD(C230b);
    TV_REGISTER_ROD(C230c);
    TV_REGISTER_ROD(C548);
    TV_REGISTER_ROD(C549);
    TV_REGISTER_ROD(C550);
    TV_REGISTER_ROD(C555);
    TV_REGISTER_ROD(C315);
    TV_REGISTER_ROD(C315a);
    TV_REGISTER_ROD(C315b);
    TV_REGISTER_ROD(C316);
    TV_REGISTER_ROD(C316a);
    TV_REGISTER_ROD(C316b);
    TV_REGISTER_ROD(C317);
    TV_REGISTER_ROD(C318c);
    TV_REGISTER_ROD(CB634);
    TV_REGISTER_ROD(C260d);
    TV_REGISTER_ROD(C078);
    TV_REGISTER_ROD(C078a);
    TV_REGISTER_ROD(C078c);
    TV_REGISTER_ROD(C079);
    TV_REGISTER_ROD(C079a);
    TV_REGISTER_ROD(C080);
    TV_REGISTER_ROD(C080a);
    TV_REGISTER_ROD(C080b);
    TV_REGISTER_ROD(C080c);
    TV_REGISTER_ROD(C080d);
    TV_REGISTER_ROD(C080e);
    TV_REGISTER_ROD(C081);
    TV_REGISTER_ROD(C081a);
    TV_REGISTER_ROD(C081b);
    TV_REGISTER_ROD(C082);
    TV_REGISTER_ROD(C563);
    TV_REGISTER_ROD(C115);
    TV_REGISTER_ROD(C115a);
}
