#include "parts/RegisterAllParts.h"

void RegisterBoltsNutsWashers() {}
