#include "framework/ObjectWithProps.h"

// Its class record names CObject as the base, as stored documents expect.
TV_IMPLEMENT_DYNAMIC(CObjectWithProps, CObject)
