#include "parts/RegisterAllParts.h"

#include "framework/CoreClasses.h"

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
