/*
 * Enters the framework's runtime classes into the one class registry. RegisterFrameworkClasses
 * builds the list and RegisterClasses, which also takes lists from other callers, enters its items
 * in order.
 */
#include "framework/FrameworkClasses.h"

#include "framework/Bend.h"
#include "framework/BendSelectorBend.h"
#include "framework/BendSelectorPick.h"
#include "framework/BendSelectorRotate.h"
#include "framework/BendSelectorSlave.h"
#include "framework/BendSelectorTrans.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/Screw.h"
#include "framework/SelectableObject.h"
#include "framework/Selector.h"
#include "framework/SelectorOwner.h"
#include "framework/SlaveBend.h"
#include "framework/Triplet.h"
#include "framework/VirtualScrew.h"

void RegisterClasses(std::initializer_list<const CRuntimeClass*> classes)
{
    CClassRegistry& registry = CClassRegistry::Instance();
    for (const CRuntimeClass* cls : classes)
        registry.Register(cls);
}

void RegisterFrameworkClasses()
{
    // The list is written out by hand: a further framework class needs its header included above
    // and an entry here before this call registers it. CGeneralBend is not listed; it has pure
    // virtual functions, so no object of exactly that class can be created.
    RegisterClasses({TV_RUNTIME_CLASS(CTriplet), TV_RUNTIME_CLASS(CSelectableObject),
                     TV_RUNTIME_CLASS(CSelector), TV_RUNTIME_CLASS(CSelectorOwner), TV_RUNTIME_CLASS(CPart),
                     TV_RUNTIME_CLASS(CHole), TV_RUNTIME_CLASS(CScrew), TV_RUNTIME_CLASS(CVirtualScrew),
                     TV_RUNTIME_CLASS(CBends), TV_RUNTIME_CLASS(CBend), TV_RUNTIME_CLASS(CSlaveBend),
                     TV_RUNTIME_CLASS(CBendSelector), TV_RUNTIME_CLASS(CBendSelectorPick),
                     TV_RUNTIME_CLASS(CBendSelectorTrans), TV_RUNTIME_CLASS(CBendSelectorBend),
                     TV_RUNTIME_CLASS(CBendSelectorRotate), TV_RUNTIME_CLASS(CBendSelectorSlave)});
}
