#include "parts/RegisterAllParts.h"

#include "model/PartClassTable.h"
#include "parts/fasteners/BushWheels.h"
#include "parts/fasteners/FacePlates.h"
#include "parts/fasteners/Pulleys.h"
#include "parts/fasteners/Springs.h"
#include "parts/fasteners/Tyres.h"
#include "parts/fasteners/Wheels.h"

#define TV_REGISTER(name) RegisterPartClass(#name, TV_RUNTIME_CLASS(name), &CreatePartOf<name>)

// Springs, shock absorbers, the spring clip, face plates, pulleys, wheels and tyres.
void RegisterWheelsPulleysSprings()
{
    TV_REGISTER(C043);
    TV_REGISTER(C120b);
    TV_REGISTER(C120c);
    TV_REGISTER(C120dr);
    TV_REGISTER(C120df);
    TV_REGISTER(C120dm);
    TV_REGISTER(C035);
    TV_REGISTER(C109);
    TV_REGISTER(C109a);
    TV_REGISTER(C109a_2);
    TV_REGISTER(C109b);
    TV_REGISTER(C157);
    TV_REGISTER(C551);
    TV_REGISTER(C024);
    TV_REGISTER(C024b);
    TV_REGISTER(C024d);
    TV_REGISTER(C514);
    TV_REGISTER(C516);
    TV_REGISTER(C518);
    TV_REGISTER(C024a);
    TV_REGISTER(C024c);
    TV_REGISTER(C020);
    TV_REGISTER(C020b);
    TV_REGISTER(C023c);
    TV_REGISTER(C019b);
    TV_REGISTER(C019c);
    TV_REGISTER(C020a);
    TV_REGISTER(C020c);
    TV_REGISTER(C021);
    TV_REGISTER(C021a);
    TV_REGISTER(C021p3p);
    TV_REGISTER(C022);
    TV_REGISTER(C022a);
    TV_REGISTER(C022b3p);
    TV_REGISTER(C022c3p);
    TV_REGISTER(C023b);
    TV_REGISTER(C023a);
    TV_REGISTER(C023);
    TV_REGISTER(C023b3p);
    TV_REGISTER(C123);
    TV_REGISTER(C187a);
    TV_REGISTER(C019a);
    TV_REGISTER(C132);
    TV_REGISTER(C185);
    TV_REGISTER(C185a);
    TV_REGISTER(C187);
    TV_REGISTER(C187_2);
    TV_REGISTER(C187b);
    TV_REGISTER(C187e);
    TV_REGISTER(C187g);
    TV_REGISTER(C187m);
    TV_REGISTER(C321);
    TV_REGISTER(C321a);
    TV_REGISTER(C331n);
    TV_REGISTER(C142);
    TV_REGISTER(C142a);
    TV_REGISTER(C142b);
    TV_REGISTER(C142c);
    TV_REGISTER(C142d);
    TV_REGISTER(C142j);
    TV_REGISTER(C142l);
    TV_REGISTER(C142m);
    TV_REGISTER(C142r);
    TV_REGISTER(C155);
    TV_REGISTER(C452);
    TV_REGISTER(Ca045);
}
