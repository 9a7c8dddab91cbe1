#include "framework/CoreClasses.h"

#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/SelectableObject.h"
#include "framework/SelectorOwner.h"
#include "framework/Triplet.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/Engagement.h"
#include "model/Model.h"
#include "model/Motion.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "model/ViewPoint.h"
#include "model/ViewPoints.h"

void RegisterCoreClasses()
{
    // Entering a class again replaces it by itself, so calling twice is harmless.
    CClassRegistry& registry = CClassRegistry::Instance();
    registry.Register(TV_RUNTIME_CLASS(CTriplet));
    registry.Register(TV_RUNTIME_CLASS(CSelectableObject));
    registry.Register(TV_RUNTIME_CLASS(CSelectorOwner));
    registry.Register(TV_RUNTIME_CLASS(CPart));
    registry.Register(TV_RUNTIME_CLASS(CHole));
    registry.Register(TV_RUNTIME_CLASS(CModel));
    registry.Register(TV_RUNTIME_CLASS(CBlocks));
    registry.Register(TV_RUNTIME_CLASS(CBlock));
    registry.Register(TV_RUNTIME_CLASS(CUnits));
    registry.Register(TV_RUNTIME_CLASS(CUnit));
    registry.Register(TV_RUNTIME_CLASS(CEngagement));
    registry.Register(TV_RUNTIME_CLASS(CMotion));
    registry.Register(TV_RUNTIME_CLASS(CViewPoints));
    registry.Register(TV_RUNTIME_CLASS(CViewPoint));
}
