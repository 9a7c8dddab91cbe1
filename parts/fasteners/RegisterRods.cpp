#include "parts/RegisterAllParts.h"

void RegisterRods() {}
