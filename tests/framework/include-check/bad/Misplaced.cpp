// A framework source that reaches past the allowed model headers, so that the
// include check is seen to refuse it.
#include "model/Engagement.h"
#include "model/Model.h"
