/*
 * Defines the run-time class of model objects, derived from CObject.
 */
#include "framework/UndoableObject.h"

TV_IMPLEMENT_DYNAMIC(CUndoableObject, CObject)
