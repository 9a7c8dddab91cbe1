#include "parts/RegisterAllParts.h"

#include "model/PartClassTable.h"
#include "parts/fasteners/Rod.h"

namespace
{

template <class T> CPart* Create(CModel* model)
{
    return new T(model);
}

} // namespace

#define TV_REGISTER_ROD(name) RegisterPartClass(#name, TV_RUNTIME_CLASS(name), &Create<name>)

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
}
