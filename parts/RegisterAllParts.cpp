/*
 * Registers the core classes first, then the part families one after another in a fixed order.
 */
#include "parts/RegisterAllParts.h"

#include "model/CoreClasses.h"

void RegisterAllParts()
{
    RegisterCoreClasses();
    RegisterStrips();
    RegisterFlatPlates();
    RegisterRods();
    RegisterBoltsNutsWashers();
    RegisterComposites();
    RegisterRodParts();
    RegisterWheelsPulleysSprings();
    RegisterGears();
}
