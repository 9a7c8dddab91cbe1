#include "parts/plates/RegisterFlatPlates.h"
#include "parts/RegisterAllParts.h"

#include "model/PartClassTable.h"
#include "parts/plates/FlatPlateCatalogue.h"

namespace
{

template <class T> CPart* Create(CModel* model)
{
    return new T(model);
}

} // namespace

bool RegisterFlatPlateClasses()
{
    bool all = true;
    all &= RegisterPartClass("C052a", TV_RUNTIME_CLASS(C052a), &Create<C052a>);
    all &= RegisterPartClass("C052b", TV_RUNTIME_CLASS(C052b), &Create<C052b>);
    all &= RegisterPartClass("C052c", TV_RUNTIME_CLASS(C052c), &Create<C052c>);
    all &= RegisterPartClass("C052d", TV_RUNTIME_CLASS(C052d), &Create<C052d>);
    all &= RegisterPartClass("C052f", TV_RUNTIME_CLASS(C052f), &Create<C052f>);
    all &= RegisterPartClass("C052g", TV_RUNTIME_CLASS(C052g), &Create<C052g>);
    all &= RegisterPartClass("C053a", TV_RUNTIME_CLASS(C053a), &Create<C053a>);
    all &= RegisterPartClass("C070", TV_RUNTIME_CLASS(C070), &Create<C070>);
    all &= RegisterPartClass("C070a", TV_RUNTIME_CLASS(C070a), &Create<C070a>);
    all &= RegisterPartClass("C070b", TV_RUNTIME_CLASS(C070b), &Create<C070b>);
    all &= RegisterPartClass("C070c", TV_RUNTIME_CLASS(C070c), &Create<C070c>);
    all &= RegisterPartClass("C070d", TV_RUNTIME_CLASS(C070d), &Create<C070d>);
    all &= RegisterPartClass("C070e", TV_RUNTIME_CLASS(C070e), &Create<C070e>);
    all &= RegisterPartClass("C071", TV_RUNTIME_CLASS(C071), &Create<C071>);
    all &= RegisterPartClass("C071a", TV_RUNTIME_CLASS(C071a), &Create<C071a>);
    all &= RegisterPartClass("C071b", TV_RUNTIME_CLASS(C071b), &Create<C071b>);
    all &= RegisterPartClass("C071c", TV_RUNTIME_CLASS(C071c), &Create<C071c>);
    all &= RegisterPartClass("C071d", TV_RUNTIME_CLASS(C071d), &Create<C071d>);
    all &= RegisterPartClass("C071e", TV_RUNTIME_CLASS(C071e), &Create<C071e>);
    all &= RegisterPartClass("C072", TV_RUNTIME_CLASS(C072), &Create<C072>);
    all &= RegisterPartClass("C073", TV_RUNTIME_CLASS(C073), &Create<C073>);
    all &= RegisterPartClass("C073a", TV_RUNTIME_CLASS(C073a), &Create<C073a>);
    all &= RegisterPartClass("C073b", TV_RUNTIME_CLASS(C073b), &Create<C073b>);
    all &= RegisterPartClass("C073c", TV_RUNTIME_CLASS(C073c), &Create<C073c>);
    all &= RegisterPartClass("C073d", TV_RUNTIME_CLASS(C073d), &Create<C073d>);
    all &= RegisterPartClass("C073e", TV_RUNTIME_CLASS(C073e), &Create<C073e>);
    all &= RegisterPartClass("C073f", TV_RUNTIME_CLASS(C073f), &Create<C073f>);
    all &= RegisterPartClass("C073g", TV_RUNTIME_CLASS(C073g), &Create<C073g>);
    all &= RegisterPartClass("C073h", TV_RUNTIME_CLASS(C073h), &Create<C073h>);
    all &= RegisterPartClass("C073k", TV_RUNTIME_CLASS(C073k), &Create<C073k>);
    all &= RegisterPartClass("C073l", TV_RUNTIME_CLASS(C073l), &Create<C073l>);
    all &= RegisterPartClass("C073m", TV_RUNTIME_CLASS(C073m), &Create<C073m>);
    all &= RegisterPartClass("C073n", TV_RUNTIME_CLASS(C073n), &Create<C073n>);
    all &= RegisterPartClass("C073p", TV_RUNTIME_CLASS(C073p), &Create<C073p>);
    all &= RegisterPartClass("C074", TV_RUNTIME_CLASS(C074), &Create<C074>);
    all &= RegisterPartClass("C074a", TV_RUNTIME_CLASS(C074a), &Create<C074a>);
    all &= RegisterPartClass("C074b", TV_RUNTIME_CLASS(C074b), &Create<C074b>);
    all &= RegisterPartClass("C074c", TV_RUNTIME_CLASS(C074c), &Create<C074c>);
    all &= RegisterPartClass("C074d", TV_RUNTIME_CLASS(C074d), &Create<C074d>);
    all &= RegisterPartClass("C074e", TV_RUNTIME_CLASS(C074e), &Create<C074e>);
    all &= RegisterPartClass("C074f", TV_RUNTIME_CLASS(C074f), &Create<C074f>);
    all &= RegisterPartClass("C074g", TV_RUNTIME_CLASS(C074g), &Create<C074g>);
    all &= RegisterPartClass("C074h", TV_RUNTIME_CLASS(C074h), &Create<C074h>);
    all &= RegisterPartClass("C074k", TV_RUNTIME_CLASS(C074k), &Create<C074k>);
    all &= RegisterPartClass("C074l", TV_RUNTIME_CLASS(C074l), &Create<C074l>);
    all &= RegisterPartClass("C074m", TV_RUNTIME_CLASS(C074m), &Create<C074m>);
    all &= RegisterPartClass("C074n", TV_RUNTIME_CLASS(C074n), &Create<C074n>);
    all &= RegisterPartClass("C075", TV_RUNTIME_CLASS(C075), &Create<C075>);
    all &= RegisterPartClass("C075a", TV_RUNTIME_CLASS(C075a), &Create<C075a>);
    all &= RegisterPartClass("C075b", TV_RUNTIME_CLASS(C075b), &Create<C075b>);
    all &= RegisterPartClass("C075c", TV_RUNTIME_CLASS(C075c), &Create<C075c>);
    all &= RegisterPartClass("C510", TV_RUNTIME_CLASS(C510), &Create<C510>);
    all &= RegisterPartClass("C511", TV_RUNTIME_CLASS(C511), &Create<C511>);
    return all;
}

void RegisterFlatPlates()
{
    RegisterFlatPlateClasses();
}
