/*
 * Defines the run-time class of rigid parts, derived from CPart.
 */
#include "framework/UnbendablePart.h"

TV_IMPLEMENT_DYNAMIC(CUnbendablePart, CPart)
