#include "parts/RegisterAllParts.h"

void RegisterFlatPlates() {}
