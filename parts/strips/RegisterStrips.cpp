#include "parts/RegisterAllParts.h"

void RegisterStrips() {}
