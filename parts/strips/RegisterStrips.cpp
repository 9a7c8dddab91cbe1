#include "parts/strips/RegisterStrips.h"
#include "parts/RegisterAllParts.h"

#include "model/PartClassTable.h"
#include "parts/strips/StripCatalogue.h"

namespace
{

template <class T> CPart* Create(CModel* model)
{
    return new T(model);
}

} // namespace

bool RegisterStripClasses()
{
    bool all = true;
    all &= RegisterPartClass("C001", TV_RUNTIME_CLASS(C001), &Create<C001>);
    all &= RegisterPartClass("C001a", TV_RUNTIME_CLASS(C001a), &Create<C001a>);
    all &= RegisterPartClass("C001b", TV_RUNTIME_CLASS(C001b), &Create<C001b>);
    all &= RegisterPartClass("C001c", TV_RUNTIME_CLASS(C001c), &Create<C001c>);
    all &= RegisterPartClass("C001d", TV_RUNTIME_CLASS(C001d), &Create<C001d>);
    all &= RegisterPartClass("C001e", TV_RUNTIME_CLASS(C001e), &Create<C001e>);
    all &= RegisterPartClass("C001f", TV_RUNTIME_CLASS(C001f), &Create<C001f>);
    all &= RegisterPartClass("C001g", TV_RUNTIME_CLASS(C001g), &Create<C001g>);
    all &= RegisterPartClass("C001h", TV_RUNTIME_CLASS(C001h), &Create<C001h>);
    all &= RegisterPartClass("C001k", TV_RUNTIME_CLASS(C001k), &Create<C001k>);
    all &= RegisterPartClass("C002", TV_RUNTIME_CLASS(C002), &Create<C002>);
    all &= RegisterPartClass("C002a", TV_RUNTIME_CLASS(C002a), &Create<C002a>);
    all &= RegisterPartClass("C002c", TV_RUNTIME_CLASS(C002c), &Create<C002c>);
    all &= RegisterPartClass("C003", TV_RUNTIME_CLASS(C003), &Create<C003>);
    all &= RegisterPartClass("C003a", TV_RUNTIME_CLASS(C003a), &Create<C003a>);
    all &= RegisterPartClass("C004", TV_RUNTIME_CLASS(C004), &Create<C004>);
    all &= RegisterPartClass("C005", TV_RUNTIME_CLASS(C005), &Create<C005>);
    all &= RegisterPartClass("C006", TV_RUNTIME_CLASS(C006), &Create<C006>);
    all &= RegisterPartClass("C006a", TV_RUNTIME_CLASS(C006a), &Create<C006a>);
    all &= RegisterPartClass("C006b", TV_RUNTIME_CLASS(C006b), &Create<C006b>);
    all &= RegisterPartClass("C006n", TV_RUNTIME_CLASS(C006n), &Create<C006n>);
    all &= RegisterPartClass("C529", TV_RUNTIME_CLASS(C529), &Create<C529>);
    all &= RegisterPartClass("C530", TV_RUNTIME_CLASS(C530), &Create<C530>);
    all &= RegisterPartClass("C501", TV_RUNTIME_CLASS(C501), &Create<C501>);
    all &= RegisterPartClass("C502", TV_RUNTIME_CLASS(C502), &Create<C502>);
    all &= RegisterPartClass("C503", TV_RUNTIME_CLASS(C503), &Create<C503>);
    all &= RegisterPartClass("C055", TV_RUNTIME_CLASS(C055), &Create<C055>);
    all &= RegisterPartClass("C055a", TV_RUNTIME_CLASS(C055a), &Create<C055a>);
    all &= RegisterPartClass("C534", TV_RUNTIME_CLASS(C534), &Create<C534>);
    all &= RegisterPartClass("C055b", TV_RUNTIME_CLASS(C055b), &Create<C055b>);
    all &= RegisterPartClass("C215", TV_RUNTIME_CLASS(C215), &Create<C215>);
    all &= RegisterPartClass("C215a", TV_RUNTIME_CLASS(C215a), &Create<C215a>);
    return all;
}

void RegisterStrips()
{
    RegisterStripClasses();
}
