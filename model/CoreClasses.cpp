#include "model/CoreClasses.h"

#include "framework/FrameworkClasses.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/Engagement.h"
#include "model/Model.h"
#include "model/Motion.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "model/ViewPoint.h"
#include "model/ViewPoints.h"
#include "platform/Object.h"

void RegisterCoreClasses()
{
    RegisterFrameworkClasses();
    // Entering a class again replaces it by itself, so calling twice is harmless.
    CClassRegistry& registry = CClassRegistry::Instance();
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
