/*
 * Fills the shared class registry with the runtime class objects of the framework and model types,
 * from triplets and parts to blocks, units, view points and bends. One function makes all the
 * entries in a single straight run, with no condition and no result to check. The registry is the
 * one object that CClassRegistry::Instance() answers, so the entries outlast the call. Code that
 * looks up one of these classes there can count on finding it only after this has run.
 */
#include "framework/CoreClasses.h"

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
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/Engagement.h"
#include "model/Model.h"
#include "model/Motion.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "model/ViewPoint.h"
#include "model/ViewPoints.h"

// A core class added later needs its own line here, since nothing in this function finds classes
// by itself.
void RegisterCoreClasses()
{
    // Entering a class again replaces it by itself, so calling twice is harmless.
    CClassRegistry& registry = CClassRegistry::Instance();
    // TV_RUNTIME_CLASS needs the class's declaration, so each entry depends on a header included
    // above.
    registry.Register(TV_RUNTIME_CLASS(CTriplet));
    registry.Register(TV_RUNTIME_CLASS(CSelectableObject));
    registry.Register(TV_RUNTIME_CLASS(CSelector));
    registry.Register(TV_RUNTIME_CLASS(CSelectorOwner));
    registry.Register(TV_RUNTIME_CLASS(CPart));
    registry.Register(TV_RUNTIME_CLASS(CHole));
    registry.Register(TV_RUNTIME_CLASS(CScrew));
    registry.Register(TV_RUNTIME_CLASS(CVirtualScrew));
    registry.Register(TV_RUNTIME_CLASS(CModel));
    registry.Register(TV_RUNTIME_CLASS(CBlocks));
    registry.Register(TV_RUNTIME_CLASS(CBlock));
    registry.Register(TV_RUNTIME_CLASS(CUnits));
    registry.Register(TV_RUNTIME_CLASS(CUnit));
    registry.Register(TV_RUNTIME_CLASS(CEngagement));
    registry.Register(TV_RUNTIME_CLASS(CMotion));
    registry.Register(TV_RUNTIME_CLASS(CViewPoints));
    registry.Register(TV_RUNTIME_CLASS(CViewPoint));
    registry.Register(TV_RUNTIME_CLASS(CBends));
    registry.Register(TV_RUNTIME_CLASS(CBend));
    registry.Register(TV_RUNTIME_CLASS(CSlaveBend));
    // The base of the selectors below is entered as well; its declaration comes in through another
    // header, as none is included under its name.
    registry.Register(TV_RUNTIME_CLASS(CBendSelector));
    registry.Register(TV_RUNTIME_CLASS(CBendSelectorPick));
    registry.Register(TV_RUNTIME_CLASS(CBendSelectorTrans));
    registry.Register(TV_RUNTIME_CLASS(CBendSelectorBend));
    registry.Register(TV_RUNTIME_CLASS(CBendSelectorRotate));
    registry.Register(TV_RUNTIME_CLASS(CBendSelectorSlave));
}
