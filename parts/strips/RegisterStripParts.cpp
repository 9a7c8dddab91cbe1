// Registration of the rack strips, wiper arms, narrow strips, brackets,
// curved strips, flat rings and the channel segment.

#include "model/PartClassTable.h"
#include "parts/strips/BracketCatalogue.h"
#include "parts/strips/CurvedRingCatalogue.h"
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/RackStripCatalogue.h"
#include "parts/strips/RegisterStrips.h"
#include "parts/strips/WiperArmCatalogue.h"

bool RegisterStripPartClasses()
{
    bool all = true;
    all &= RegisterPartClass("C110", TV_RUNTIME_CLASS(C110), &CreatePartOf<C110>);
    all &= RegisterPartClass("C110a", TV_RUNTIME_CLASS(C110a), &CreatePartOf<C110a>);
    all &= RegisterPartClass("C531", TV_RUNTIME_CLASS(C531), &CreatePartOf<C531>);
    all &= RegisterPartClass("C532", TV_RUNTIME_CLASS(C532), &CreatePartOf<C532>);
    all &= RegisterPartClass("C533", TV_RUNTIME_CLASS(C533), &CreatePartOf<C533>);
    all &= RegisterPartClass("CB572", TV_RUNTIME_CLASS(CB572), &CreatePartOf<CB572>);
    all &= RegisterPartClass("C235", TV_RUNTIME_CLASS(C235), &CreatePartOf<C235>);
    all &= RegisterPartClass("C235a", TV_RUNTIME_CLASS(C235a), &CreatePartOf<C235a>);
    all &= RegisterPartClass("C235b", TV_RUNTIME_CLASS(C235b), &CreatePartOf<C235b>);
    all &= RegisterPartClass("C235c", TV_RUNTIME_CLASS(C235c), &CreatePartOf<C235c>);
    all &= RegisterPartClass("C235d", TV_RUNTIME_CLASS(C235d), &CreatePartOf<C235d>);
    all &= RegisterPartClass("C235e", TV_RUNTIME_CLASS(C235e), &CreatePartOf<C235e>);
    all &= RegisterPartClass("C235f", TV_RUNTIME_CLASS(C235f), &CreatePartOf<C235f>);
    all &= RegisterPartClass("C235g", TV_RUNTIME_CLASS(C235g), &CreatePartOf<C235g>);
    all &= RegisterPartClass("C235h", TV_RUNTIME_CLASS(C235h), &CreatePartOf<C235h>);
    all &= RegisterPartClass("C235k", TV_RUNTIME_CLASS(C235k), &CreatePartOf<C235k>);
    all &= RegisterPartClass("C235l", TV_RUNTIME_CLASS(C235l), &CreatePartOf<C235l>);
    all &= RegisterPartClass("C235m", TV_RUNTIME_CLASS(C235m), &CreatePartOf<C235m>);
    all &= RegisterPartClass("C235n", TV_RUNTIME_CLASS(C235n), &CreatePartOf<C235n>);
    all &= RegisterPartClass("C235p", TV_RUNTIME_CLASS(C235p), &CreatePartOf<C235p>);
    all &= RegisterPartClass("C235q", TV_RUNTIME_CLASS(C235q), &CreatePartOf<C235q>);
    all &= RegisterPartClass("C235r", TV_RUNTIME_CLASS(C235r), &CreatePartOf<C235r>);
    all &= RegisterPartClass("C235s", TV_RUNTIME_CLASS(C235s), &CreatePartOf<C235s>);
    all &= RegisterPartClass("C235t", TV_RUNTIME_CLASS(C235t), &CreatePartOf<C235t>);
    all &= RegisterPartClass("C806b", TV_RUNTIME_CLASS(C806b), &CreatePartOf<C806b>);
    all &= RegisterPartClass("CC329", TV_RUNTIME_CLASS(CC329), &CreatePartOf<CC329>);
    all &= RegisterPartClass("CB698", TV_RUNTIME_CLASS(CB698), &CreatePartOf<CB698>);
    all &= RegisterPartClass("C811", TV_RUNTIME_CLASS(C811), &CreatePartOf<C811>);
    all &= RegisterPartClass("C811a", TV_RUNTIME_CLASS(C811a), &CreatePartOf<C811a>);
    all &= RegisterPartClass("C812b", TV_RUNTIME_CLASS(C812b), &CreatePartOf<C812b>);
    all &= RegisterPartClass("C812d", TV_RUNTIME_CLASS(C812d), &CreatePartOf<C812d>);
    all &= RegisterPartClass("C825a", TV_RUNTIME_CLASS(C825a), &CreatePartOf<C825a>);
    all &= RegisterPartClass("CC330", TV_RUNTIME_CLASS(CC330), &CreatePartOf<CC330>);
    all &= RegisterPartClass("CC331", TV_RUNTIME_CLASS(CC331), &CreatePartOf<CC331>);
    all &= RegisterPartClass("CC483", TV_RUNTIME_CLASS(CC483), &CreatePartOf<CC483>);
    all &= RegisterPartClass("C825", TV_RUNTIME_CLASS(C825), &CreatePartOf<C825>);
    all &= RegisterPartClass("C236a", TV_RUNTIME_CLASS(C236a), &CreatePartOf<C236a>);
    all &= RegisterPartClass("C236b", TV_RUNTIME_CLASS(C236b), &CreatePartOf<C236b>);
    all &= RegisterPartClass("C236c", TV_RUNTIME_CLASS(C236c), &CreatePartOf<C236c>);
    all &= RegisterPartClass("C236d", TV_RUNTIME_CLASS(C236d), &CreatePartOf<C236d>);
    all &= RegisterPartClass("C236e", TV_RUNTIME_CLASS(C236e), &CreatePartOf<C236e>);
    all &= RegisterPartClass("C236f", TV_RUNTIME_CLASS(C236f), &CreatePartOf<C236f>);
    all &= RegisterPartClass("C236g", TV_RUNTIME_CLASS(C236g), &CreatePartOf<C236g>);
    all &= RegisterPartClass("C236h", TV_RUNTIME_CLASS(C236h), &CreatePartOf<C236h>);
    all &= RegisterPartClass("C846a", TV_RUNTIME_CLASS(C846a), &CreatePartOf<C846a>);
    all &= RegisterPartClass("C010", TV_RUNTIME_CLASS(C010), &CreatePartOf<C010>);
    all &= RegisterPartClass("C012", TV_RUNTIME_CLASS(C012), &CreatePartOf<C012>);
    all &= RegisterPartClass("C012c", TV_RUNTIME_CLASS(C012c), &CreatePartOf<C012c>);
    all &= RegisterPartClass("C266", TV_RUNTIME_CLASS(C266), &CreatePartOf<C266>);
    all &= RegisterPartClass("C513", TV_RUNTIME_CLASS(C513), &CreatePartOf<C513>);
    all &= RegisterPartClass("C154a", TV_RUNTIME_CLASS(C154a), &CreatePartOf<C154a>);
    all &= RegisterPartClass("C154b", TV_RUNTIME_CLASS(C154b), &CreatePartOf<C154b>);
    all &= RegisterPartClass("CB205", TV_RUNTIME_CLASS(CB205), &CreatePartOf<CB205>);
    all &= RegisterPartClass("CB584", TV_RUNTIME_CLASS(CB584), &CreatePartOf<CB584>);
    all &= RegisterPartClass("C143a_2", TV_RUNTIME_CLASS(C143a_2), &CreatePartOf<C143a_2>);
    all &= RegisterPartClass("C143c", TV_RUNTIME_CLASS(C143c), &CreatePartOf<C143c>);
    all &= RegisterPartClass("C119", TV_RUNTIME_CLASS(C119), &CreatePartOf<C119>);
    return all;
}
