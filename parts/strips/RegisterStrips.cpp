#include "parts/strips/RegisterStrips.h"
#include "parts/RegisterAllParts.h"

#include "model/PartClassTable.h"
#include "parts/strips/AngleGirderCatalogue.h"
#include "parts/strips/BentStripCatalogue.h"
#include "parts/strips/BracedGirderCatalogue.h"
#include "parts/strips/DoubleAngleStripCatalogue.h"
#include "parts/strips/FlatGirderCatalogue.h"
#include "parts/strips/StripCatalogue.h"

bool RegisterStripClasses()
{
    bool all = true;
    all &= RegisterPartClass("C001", TV_RUNTIME_CLASS(C001), &CreatePartOf<C001>);
    all &= RegisterPartClass("C001a", TV_RUNTIME_CLASS(C001a), &CreatePartOf<C001a>);
    all &= RegisterPartClass("C001b", TV_RUNTIME_CLASS(C001b), &CreatePartOf<C001b>);
    all &= RegisterPartClass("C001c", TV_RUNTIME_CLASS(C001c), &CreatePartOf<C001c>);
    all &= RegisterPartClass("C001d", TV_RUNTIME_CLASS(C001d), &CreatePartOf<C001d>);
    all &= RegisterPartClass("C001e", TV_RUNTIME_CLASS(C001e), &CreatePartOf<C001e>);
    all &= RegisterPartClass("C001f", TV_RUNTIME_CLASS(C001f), &CreatePartOf<C001f>);
    all &= RegisterPartClass("C001g", TV_RUNTIME_CLASS(C001g), &CreatePartOf<C001g>);
    all &= RegisterPartClass("C001h", TV_RUNTIME_CLASS(C001h), &CreatePartOf<C001h>);
    all &= RegisterPartClass("C001k", TV_RUNTIME_CLASS(C001k), &CreatePartOf<C001k>);
    all &= RegisterPartClass("C002", TV_RUNTIME_CLASS(C002), &CreatePartOf<C002>);
    all &= RegisterPartClass("C002a", TV_RUNTIME_CLASS(C002a), &CreatePartOf<C002a>);
    all &= RegisterPartClass("C002c", TV_RUNTIME_CLASS(C002c), &CreatePartOf<C002c>);
    all &= RegisterPartClass("C003", TV_RUNTIME_CLASS(C003), &CreatePartOf<C003>);
    all &= RegisterPartClass("C003a", TV_RUNTIME_CLASS(C003a), &CreatePartOf<C003a>);
    all &= RegisterPartClass("C004", TV_RUNTIME_CLASS(C004), &CreatePartOf<C004>);
    all &= RegisterPartClass("C005", TV_RUNTIME_CLASS(C005), &CreatePartOf<C005>);
    all &= RegisterPartClass("C006", TV_RUNTIME_CLASS(C006), &CreatePartOf<C006>);
    all &= RegisterPartClass("C006a", TV_RUNTIME_CLASS(C006a), &CreatePartOf<C006a>);
    all &= RegisterPartClass("C006b", TV_RUNTIME_CLASS(C006b), &CreatePartOf<C006b>);
    all &= RegisterPartClass("C006n", TV_RUNTIME_CLASS(C006n), &CreatePartOf<C006n>);
    all &= RegisterPartClass("C529", TV_RUNTIME_CLASS(C529), &CreatePartOf<C529>);
    all &= RegisterPartClass("C530", TV_RUNTIME_CLASS(C530), &CreatePartOf<C530>);
    all &= RegisterPartClass("C501", TV_RUNTIME_CLASS(C501), &CreatePartOf<C501>);
    all &= RegisterPartClass("C502", TV_RUNTIME_CLASS(C502), &CreatePartOf<C502>);
    all &= RegisterPartClass("C503", TV_RUNTIME_CLASS(C503), &CreatePartOf<C503>);
    all &= RegisterPartClass("C055", TV_RUNTIME_CLASS(C055), &CreatePartOf<C055>);
    all &= RegisterPartClass("C055a", TV_RUNTIME_CLASS(C055a), &CreatePartOf<C055a>);
    all &= RegisterPartClass("C534", TV_RUNTIME_CLASS(C534), &CreatePartOf<C534>);
    all &= RegisterPartClass("C055b", TV_RUNTIME_CLASS(C055b), &CreatePartOf<C055b>);
    all &= RegisterPartClass("C215", TV_RUNTIME_CLASS(C215), &CreatePartOf<C215>);
    all &= RegisterPartClass("C215a", TV_RUNTIME_CLASS(C215a), &CreatePartOf<C215a>);
    return all;
}

void RegisterStrips()
{
    RegisterStripClasses();
    RegisterBentStripClasses();
    RegisterDoubleAngleStripClasses();
    RegisterBracedGirderClasses();
    RegisterAngleGirderClasses();
    RegisterFlatGirderClasses();
    RegisterStripPartClasses();
}
