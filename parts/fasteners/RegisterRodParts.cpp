#include "parts/RegisterAllParts.h"

#include "model/PartClassTable.h"
#include "parts/fasteners/Collars.h"
#include "parts/fasteners/RodFittings.h"

// Collars, couplings, bosses and the other parts that sit on rods.
void RegisterRodParts()
{
    RegisterPartClass("C059", TV_RUNTIME_CLASS(C059), &CreatePartOf<C059>);
    RegisterPartClass("C059a", TV_RUNTIME_CLASS(C059a), &CreatePartOf<C059a>);
    RegisterPartClass("C059a_2", TV_RUNTIME_CLASS(C059a_2), &CreatePartOf<C059a_2>);
    RegisterPartClass("C059b", TV_RUNTIME_CLASS(C059b), &CreatePartOf<C059b>);
    RegisterPartClass("C063", TV_RUNTIME_CLASS(C063), &CreatePartOf<C063>);
    RegisterPartClass("C063b", TV_RUNTIME_CLASS(C063b), &CreatePartOf<C063b>);
    RegisterPartClass("C063c", TV_RUNTIME_CLASS(C063c), &CreatePartOf<C063c>);
    RegisterPartClass("C063d", TV_RUNTIME_CLASS(C063d), &CreatePartOf<C063d>);
    RegisterPartClass("C064", TV_RUNTIME_CLASS(C064), &CreatePartOf<C064>);
    RegisterPartClass("C064a", TV_RUNTIME_CLASS(C064a), &CreatePartOf<C064a>);
    RegisterPartClass("C136a", TV_RUNTIME_CLASS(C136a), &CreatePartOf<C136a>);
    RegisterPartClass("C140y", TV_RUNTIME_CLASS(C140y), &CreatePartOf<C140y>);
    RegisterPartClass("C106", TV_RUNTIME_CLASS(C106), &CreatePartOf<C106>);
    RegisterPartClass("C137", TV_RUNTIME_CLASS(C137), &CreatePartOf<C137>);
    RegisterPartClass("C144c", TV_RUNTIME_CLASS(C144c), &CreatePartOf<C144c>);
    RegisterPartClass("C171", TV_RUNTIME_CLASS(C171), &CreatePartOf<C171>);
    RegisterPartClass("CP078", TV_RUNTIME_CLASS(CP078), &CreatePartOf<CP078>);
}
