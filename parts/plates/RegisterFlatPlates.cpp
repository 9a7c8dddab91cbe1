#include "parts/plates/RegisterFlatPlates.h"
#include "parts/RegisterAllParts.h"

#include "model/PartClassTable.h"
#include "parts/plates/FlatPlateCatalogue.h"
#include "parts/plates/RegisterSheetPlates.h"

bool RegisterFlatPlateClasses()
{
    bool all = true;
    all &= RegisterPartClass("C052a", TV_RUNTIME_CLASS(C052a), &CreatePartOf<C052a>);
    all &= RegisterPartClass("C052b", TV_RUNTIME_CLASS(C052b), &CreatePartOf<C052b>);
    all &= RegisterPartClass("C052c", TV_RUNTIME_CLASS(C052c), &CreatePartOf<C052c>);
    all &= RegisterPartClass("C052d", TV_RUNTIME_CLASS(C052d), &CreatePartOf<C052d>);
    all &= RegisterPartClass("C052f", TV_RUNTIME_CLASS(C052f), &CreatePartOf<C052f>);
    all &= RegisterPartClass("C052g", TV_RUNTIME_CLASS(C052g), &CreatePartOf<C052g>);
    all &= RegisterPartClass("C053a", TV_RUNTIME_CLASS(C053a), &CreatePartOf<C053a>);
    all &= RegisterPartClass("C070", TV_RUNTIME_CLASS(C070), &CreatePartOf<C070>);
    all &= RegisterPartClass("C070a", TV_RUNTIME_CLASS(C070a), &CreatePartOf<C070a>);
    all &= RegisterPartClass("C070b", TV_RUNTIME_CLASS(C070b), &CreatePartOf<C070b>);
    all &= RegisterPartClass("C070c", TV_RUNTIME_CLASS(C070c), &CreatePartOf<C070c>);
    all &= RegisterPartClass("C070d", TV_RUNTIME_CLASS(C070d), &CreatePartOf<C070d>);
    all &= RegisterPartClass("C070e", TV_RUNTIME_CLASS(C070e), &CreatePartOf<C070e>);
    all &= RegisterPartClass("C071", TV_RUNTIME_CLASS(C071), &CreatePartOf<C071>);
    all &= RegisterPartClass("C071a", TV_RUNTIME_CLASS(C071a), &CreatePartOf<C071a>);
    all &= RegisterPartClass("C071b", TV_RUNTIME_CLASS(C071b), &CreatePartOf<C071b>);
    all &= RegisterPartClass("C071c", TV_RUNTIME_CLASS(C071c), &CreatePartOf<C071c>);
    all &= RegisterPartClass("C071d", TV_RUNTIME_CLASS(C071d), &CreatePartOf<C071d>);
    all &= RegisterPartClass("C071e", TV_RUNTIME_CLASS(C071e), &CreatePartOf<C071e>);
    all &= RegisterPartClass("C072", TV_RUNTIME_CLASS(C072), &CreatePartOf<C072>);
    all &= RegisterPartClass("C073", TV_RUNTIME_CLASS(C073), &CreatePartOf<C073>);
    all &= RegisterPartClass("C073a", TV_RUNTIME_CLASS(C073a), &CreatePartOf<C073a>);
    all &= RegisterPartClass("C073b", TV_RUNTIME_CLASS(C073b), &CreatePartOf<C073b>);
    all &= RegisterPartClass("C073c", TV_RUNTIME_CLASS(C073c), &CreatePartOf<C073c>);
    all &= RegisterPartClass("C073d", TV_RUNTIME_CLASS(C073d), &CreatePartOf<C073d>);
    all &= RegisterPartClass("C073e", TV_RUNTIME_CLASS(C073e), &CreatePartOf<C073e>);
    all &= RegisterPartClass("C073f", TV_RUNTIME_CLASS(C073f), &CreatePartOf<C073f>);
    all &= RegisterPartClass("C073g", TV_RUNTIME_CLASS(C073g), &CreatePartOf<C073g>);
    all &= RegisterPartClass("C073h", TV_RUNTIME_CLASS(C073h), &CreatePartOf<C073h>);
    all &= RegisterPartClass("C073k", TV_RUNTIME_CLASS(C073k), &CreatePartOf<C073k>);
    all &= RegisterPartClass("C073l", TV_RUNTIME_CLASS(C073l), &CreatePartOf<C073l>);
    all &= RegisterPartClass("C073m", TV_RUNTIME_CLASS(C073m), &CreatePartOf<C073m>);
    all &= RegisterPartClass("C073n", TV_RUNTIME_CLASS(C073n), &CreatePartOf<C073n>);
    all &= RegisterPartClass("C073p", TV_RUNTIME_CLASS(C073p), &CreatePartOf<C073p>);
    all &= RegisterPartClass("C074", TV_RUNTIME_CLASS(C074), &CreatePartOf<C074>);
    all &= RegisterPartClass("C074a", TV_RUNTIME_CLASS(C074a), &CreatePartOf<C074a>);
    all &= RegisterPartClass("C074b", TV_RUNTIME_CLASS(C074b), &CreatePartOf<C074b>);
    all &= RegisterPartClass("C074c", TV_RUNTIME_CLASS(C074c), &CreatePartOf<C074c>);
    all &= RegisterPartClass("C074d", TV_RUNTIME_CLASS(C074d), &CreatePartOf<C074d>);
    all &= RegisterPartClass("C074e", TV_RUNTIME_CLASS(C074e), &CreatePartOf<C074e>);
    all &= RegisterPartClass("C074f", TV_RUNTIME_CLASS(C074f), &CreatePartOf<C074f>);
    all &= RegisterPartClass("C074g", TV_RUNTIME_CLASS(C074g), &CreatePartOf<C074g>);
    all &= RegisterPartClass("C074h", TV_RUNTIME_CLASS(C074h), &CreatePartOf<C074h>);
    all &= RegisterPartClass("C074k", TV_RUNTIME_CLASS(C074k), &CreatePartOf<C074k>);
    all &= RegisterPartClass("C074l", TV_RUNTIME_CLASS(C074l), &CreatePartOf<C074l>);
    all &= RegisterPartClass("C074m", TV_RUNTIME_CLASS(C074m), &CreatePartOf<C074m>);
    all &= RegisterPartClass("C074n", TV_RUNTIME_CLASS(C074n), &CreatePartOf<C074n>);
    all &= RegisterPartClass("C075", TV_RUNTIME_CLASS(C075), &CreatePartOf<C075>);
    all &= RegisterPartClass("C075a", TV_RUNTIME_CLASS(C075a), &CreatePartOf<C075a>);
    all &= RegisterPartClass("C075b", TV_RUNTIME_CLASS(C075b), &CreatePartOf<C075b>);
    all &= RegisterPartClass("C075c", TV_RUNTIME_CLASS(C075c), &CreatePartOf<C075c>);
    all &= RegisterPartClass("C510", TV_RUNTIME_CLASS(C510), &CreatePartOf<C510>);
    all &= RegisterPartClass("C511", TV_RUNTIME_CLASS(C511), &CreatePartOf<C511>);
    return all;
}

void RegisterFlatPlates()
{
    RegisterFlatPlateClasses();
    RegisterSheetPlateClasses();
}
