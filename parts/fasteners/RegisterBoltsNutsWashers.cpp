#include "parts/RegisterAllParts.h"

#include "model/PartClassTable.h"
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

// The family bases are not named by documents, so only the catalogue
// classes are entered.
void RegisterBoltsNutsWashers()
{
    RegisterPartClass("C037a", TV_RUNTIME_CLASS(C037a), &CreatePartOf<C037a>);
    RegisterPartClass("C037b", TV_RUNTIME_CLASS(C037b), &CreatePartOf<C037b>);
    RegisterPartClass("C037c", TV_RUNTIME_CLASS(C037c), &CreatePartOf<C037c>);
    RegisterPartClass("C037h", TV_RUNTIME_CLASS(C037h), &CreatePartOf<C037h>);
    RegisterPartClass("C038", TV_RUNTIME_CLASS(C038), &CreatePartOf<C038>);
    RegisterPartClass("C038a", TV_RUNTIME_CLASS(C038a), &CreatePartOf<C038a>);
    RegisterPartClass("C038b", TV_RUNTIME_CLASS(C038b), &CreatePartOf<C038b>);
    RegisterPartClass("C038d", TV_RUNTIME_CLASS(C038d), &CreatePartOf<C038d>);
    RegisterPartClass("C069", TV_RUNTIME_CLASS(C069), &CreatePartOf<C069>);
    RegisterPartClass("C069a", TV_RUNTIME_CLASS(C069a), &CreatePartOf<C069a>);
    RegisterPartClass("C069b", TV_RUNTIME_CLASS(C069b), &CreatePartOf<C069b>);
    RegisterPartClass("C069c", TV_RUNTIME_CLASS(C069c), &CreatePartOf<C069c>);
    RegisterPartClass("C111", TV_RUNTIME_CLASS(C111), &CreatePartOf<C111>);
    RegisterPartClass("C111a", TV_RUNTIME_CLASS(C111a), &CreatePartOf<C111a>);
    RegisterPartClass("C111b", TV_RUNTIME_CLASS(C111b), &CreatePartOf<C111b>);
    RegisterPartClass("C111c", TV_RUNTIME_CLASS(C111c), &CreatePartOf<C111c>);
    RegisterPartClass("C111d", TV_RUNTIME_CLASS(C111d), &CreatePartOf<C111d>);
    RegisterPartClass("C111e", TV_RUNTIME_CLASS(C111e), &CreatePartOf<C111e>);
    RegisterPartClass("C111f", TV_RUNTIME_CLASS(C111f), &CreatePartOf<C111f>);
    RegisterPartClass("C111g", TV_RUNTIME_CLASS(C111g), &CreatePartOf<C111g>);
    RegisterPartClass("C111h", TV_RUNTIME_CLASS(C111h), &CreatePartOf<C111h>);
    RegisterPartClass("C140z", TV_RUNTIME_CLASS(C140z), &CreatePartOf<C140z>);
    RegisterPartClass("C147b_A", TV_RUNTIME_CLASS(C147b_A), &CreatePartOf<C147b_A>);
    RegisterPartClass("C147d_A", TV_RUNTIME_CLASS(C147d_A), &CreatePartOf<C147d_A>);
    RegisterPartClass("C147f_A", TV_RUNTIME_CLASS(C147f_A), &CreatePartOf<C147f_A>);
    RegisterPartClass("C147g_A", TV_RUNTIME_CLASS(C147g_A), &CreatePartOf<C147g_A>);
    RegisterPartClass("C147h_A", TV_RUNTIME_CLASS(C147h_A), &CreatePartOf<C147h_A>);
    RegisterPartClass("C231", TV_RUNTIME_CLASS(C231), &CreatePartOf<C231>);
    RegisterPartClass("C543", TV_RUNTIME_CLASS(C543), &CreatePartOf<C543>);
    RegisterPartClass("C544", TV_RUNTIME_CLASS(C544), &CreatePartOf<C544>);
    RegisterPartClass("C545", TV_RUNTIME_CLASS(C545), &CreatePartOf<C545>);

    // Allen and pivot bolts, the threaded pins' nuts and the screws with holes of their own.
    RegisterPartClass("C037bh", TV_RUNTIME_CLASS(C037bh), &CreatePartOf<C037bh>);
    RegisterPartClass("Ca111", TV_RUNTIME_CLASS(Ca111), &CreatePartOf<Ca111>);
    RegisterPartClass("Ca111a", TV_RUNTIME_CLASS(Ca111a), &CreatePartOf<Ca111a>);
    RegisterPartClass("Ca111c", TV_RUNTIME_CLASS(Ca111c), &CreatePartOf<Ca111c>);
    RegisterPartClass("Ca111d", TV_RUNTIME_CLASS(Ca111d), &CreatePartOf<Ca111d>);
    RegisterPartClass("Ca111e", TV_RUNTIME_CLASS(Ca111e), &CreatePartOf<Ca111e>);
    RegisterPartClass("C147b", TV_RUNTIME_CLASS(C147b), &CreatePartOf<C147b>);
    RegisterPartClass("C147d", TV_RUNTIME_CLASS(C147d), &CreatePartOf<C147d>);
    RegisterPartClass("C147f", TV_RUNTIME_CLASS(C147f), &CreatePartOf<C147f>);
    RegisterPartClass("C147g", TV_RUNTIME_CLASS(C147g), &CreatePartOf<C147g>);
    RegisterPartClass("C147h", TV_RUNTIME_CLASS(C147h), &CreatePartOf<C147h>);
    RegisterPartClass("C251", TV_RUNTIME_CLASS(C251), &CreatePartOf<C251>);
    RegisterPartClass("C115_A", TV_RUNTIME_CLASS(C115_A), &CreatePartOf<C115_A>);
    RegisterPartClass("C115a_A", TV_RUNTIME_CLASS(C115a_A), &CreatePartOf<C115a_A>);
    RegisterPartClass("C120e", TV_RUNTIME_CLASS(C120e), &CreatePartOf<C120e>);
    RegisterPartClass("C136", TV_RUNTIME_CLASS(C136), &CreatePartOf<C136>);
    RegisterPartClass("C173a", TV_RUNTIME_CLASS(C173a), &CreatePartOf<C173a>);
    RegisterPartClass("C179", TV_RUNTIME_CLASS(C179), &CreatePartOf<C179>);
}
