#include "parts/RegisterAllParts.h"

#include "framework/PartClassTable.h"
#include "generated/PartFamilyClasses.h"
#include "parts/fasteners/BushWheels.h"
#include "parts/fasteners/FacePlates.h"
#include "parts/fasteners/Pulleys.h"
#include "parts/fasteners/Springs.h"
#include "parts/fasteners/Tyres.h"
#include "parts/fasteners/Wheels.h"

// Springs, shock absorbers, the spring clip, face plates, pulleys, wheels and tyres.
void RegisterWheelsPulleysSprings()
{
    RegisterCatalogueClasses<TV_WHEEL_PULLEY_SPRING_CLASSES>();
}
