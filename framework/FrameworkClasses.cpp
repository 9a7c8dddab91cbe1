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

void RegisterFrameworkClasses()
{
    // Entering a class again replaces it by itself, so calling twice is harmless.
    CClassRegistry& registry = CClassRegistry::Instance();
    registry.Register(TV_RUNTIME_CLASS(CTriplet));
    registry.Register(TV_RUNTIME_CLASS(CSelectableObject));
    registry.Register(TV_RUNTIME_CLASS(CSelector));
    registry.Register(TV_RUNTIME_CLASS(CSelectorOwner));
    registry.Register(TV_RUNTIME_CLASS(CPart));
    registry.Register(TV_RUNTIME_CLASS(CHole));
    registry.Register(TV_RUNTIME_CLASS(CScrew));
    registry.Register(TV_RUNTIME_CLASS(CVirtualScrew));
    registry.Register(TV_RUNTIME_CLASS(CBends));
    registry.Register(TV_RUNTIME_CLASS(CBend));
    registry.Register(TV_RUNTIME_CLASS(CSlaveBend));
    registry.Register(TV_RUNTIME_CLASS(CBendSelector));
    registry.Register(TV_RUNTIME_CLASS(CBendSelectorPick));
    registry.Register(TV_RUNTIME_CLASS(CBendSelectorTrans));
    registry.Register(TV_RUNTIME_CLASS(CBendSelectorBend));
    registry.Register(TV_RUNTIME_CLASS(CBendSelectorRotate));
    registry.Register(TV_RUNTIME_CLASS(CBendSelectorSlave));
}
