/*
 * Registers the framework's classes first, then the model's own through their runtime classes. A
 * new serialisable model class needs an entry in this list; CEngagementManager has none because it
 * declares no runtime class.
 */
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
    RegisterClasses({TV_RUNTIME_CLASS(CModel), TV_RUNTIME_CLASS(CBlocks), TV_RUNTIME_CLASS(CBlock),
                     TV_RUNTIME_CLASS(CUnits), TV_RUNTIME_CLASS(CUnit), TV_RUNTIME_CLASS(CEngagement),
                     TV_RUNTIME_CLASS(CMotion), TV_RUNTIME_CLASS(CViewPoints), TV_RUNTIME_CLASS(CViewPoint)});
}
