#include "parts/composite/RegisterComposites.h"
#include "parts/RegisterAllParts.h"

#include "model/PartClassTable.h"
#include "parts/composite/BallRace.h"
#include "parts/composite/BatteryBox.h"
#include "parts/composite/C114.h"
#include "parts/composite/C118.h"
#include "parts/composite/C130.h"
#include "parts/composite/C130a.h"
#include "parts/composite/C162a.h"
#include "parts/composite/C164.h"
#include "parts/composite/C167b.h"
#include "parts/composite/C198.h"
#include "parts/composite/CircularGirder.h"
#include "parts/composite/Electrical.h"
#include "parts/composite/Lamps.h"
#include "parts/composite/MeshParts.h"

namespace
{

template <class T> bool RegisterCatalogueClass(const char* name, const CRuntimeClass* cls)
{
    return RegisterPartClass(name, cls, &CreatePartOf<T>);
}

// Pieces are built by their composites only.
bool RegisterPiece(const char* name, const CRuntimeClass* cls)
{
    return RegisterPartClass(name, cls, nullptr);
}

} // namespace

#define TV_REGISTER_COMPOSITE(name) all &= RegisterCatalogueClass<name>(#name, TV_RUNTIME_CLASS(name))
#define TV_REGISTER_PIECE(name) all &= RegisterPiece(#name, TV_RUNTIME_CLASS(name))

bool RegisterCompositeClasses()
{
    bool all = true;
    TV_REGISTER_COMPOSITE(C114);
    TV_REGISTER_PIECE(C114_A);
    TV_REGISTER_PIECE(C114_B);
    TV_REGISTER_COMPOSITE(C118);
    TV_REGISTER_PIECE(C118_A);
    TV_REGISTER_PIECE(C118_B);
    TV_REGISTER_COMPOSITE(C130);
    TV_REGISTER_PIECE(C130_A);
    TV_REGISTER_PIECE(C130_B);
    TV_REGISTER_PIECE(C130_C);
    TV_REGISTER_COMPOSITE(C130a);
    TV_REGISTER_PIECE(C130a_A);
    TV_REGISTER_PIECE(C130a_B);
    TV_REGISTER_PIECE(C130a_C);
    TV_REGISTER_COMPOSITE(C143);
    TV_REGISTER_PIECE(C143_A);
    TV_REGISTER_PIECE(C143_B);
    TV_REGISTER_COMPOSITE(C143a);
    TV_REGISTER_PIECE(C143a_A);
    TV_REGISTER_PIECE(C143a_B);
    TV_REGISTER_COMPOSITE(C143b);
    TV_REGISTER_PIECE(C143b_A);
    TV_REGISTER_PIECE(C143b_B);
    TV_REGISTER_COMPOSITE(C143m);
    TV_REGISTER_PIECE(C143m_A);
    TV_REGISTER_PIECE(C143m_B);
    TV_REGISTER_COMPOSITE(C143n);
    TV_REGISTER_PIECE(C143n_A);
    TV_REGISTER_PIECE(C143n_B);
    TV_REGISTER_COMPOSITE(C162a);
    TV_REGISTER_PIECE(C162a_A);
    TV_REGISTER_PIECE(C162a_B);
    TV_REGISTER_PIECE(C162a_C);
    TV_REGISTER_COMPOSITE(C164);
    TV_REGISTER_PIECE(C164_A);
    TV_REGISTER_PIECE(C164_B);
    TV_REGISTER_COMPOSITE(C167b);
    TV_REGISTER_PIECE(C167b_A);
    TV_REGISTER_PIECE(C167b_B);
    TV_REGISTER_COMPOSITE(C198);
    TV_REGISTER_PIECE(C198_A);
    TV_REGISTER_PIECE(C198_B);
    // The electrical set, the battery boxes, the rigid mesh and outline
    // parts and the ball thrust race.
    TV_REGISTER_COMPOSITE(C520);
    TV_REGISTER_PIECE(C520_A);
    TV_REGISTER_PIECE(C520_B);
    TV_REGISTER_PIECE(C520_C);
    TV_REGISTER_COMPOSITE(C522);
    TV_REGISTER_PIECE(C522_A);
    TV_REGISTER_PIECE(C522_B);
    TV_REGISTER_PIECE(C522_C);
    TV_REGISTER_COMPOSITE(C525);
    TV_REGISTER_COMPOSITE(C526);
    TV_REGISTER_COMPOSITE(C527);
    TV_REGISTER_COMPOSITE(C528);
    TV_REGISTER_COMPOSITE(C554);
    TV_REGISTER_COMPOSITE(C564);
    TV_REGISTER_COMPOSITE(C537);
    TV_REGISTER_COMPOSITE(C538);
    TV_REGISTER_COMPOSITE(C539);
    TV_REGISTER_PIECE(C540);
    TV_REGISTER_PIECE(C540_A);
    TV_REGISTER_PIECE(C540_B);
    TV_REGISTER_PIECE(C540_C);
    TV_REGISTER_COMPOSITE(C540c);
    TV_REGISTER_PIECE(C540c_A);
    TV_REGISTER_PIECE(C540c_B);
    TV_REGISTER_PIECE(C540c_C);
    TV_REGISTER_COMPOSITE(C540j);
    TV_REGISTER_PIECE(C540j_A);
    TV_REGISTER_PIECE(C540j_B);
    TV_REGISTER_PIECE(C540j_C);
    TV_REGISTER_COMPOSITE(C540r);
    TV_REGISTER_PIECE(C540r_A);
    TV_REGISTER_PIECE(C540r_B);
    TV_REGISTER_PIECE(C540r_C);
    TV_REGISTER_COMPOSITE(C540v);
    TV_REGISTER_PIECE(C540v_A);
    TV_REGISTER_PIECE(C540v_B);
    TV_REGISTER_PIECE(C540v_C);
    TV_REGISTER_COMPOSITE(CA652);
    TV_REGISTER_PIECE(CA652_A);
    TV_REGISTER_PIECE(CA652_B);
    TV_REGISTER_PIECE(CA652_C);
    TV_REGISTER_PIECE(CA652_D);
    TV_REGISTER_COMPOSITE(CA652_3V);
    TV_REGISTER_PIECE(CA652_3V_A);
    TV_REGISTER_PIECE(CA652_3V_B);
    TV_REGISTER_PIECE(CA652_3V_C);
    TV_REGISTER_PIECE(CA652_3V_D);
    TV_REGISTER_COMPOSITE(C041);
    TV_REGISTER_COMPOSITE(C177);
    TV_REGISTER_COMPOSITE(C178);
    TV_REGISTER_COMPOSITE(C214);
    TV_REGISTER_COMPOSITE(C258);
    TV_REGISTER_COMPOSITE(C260a);
    TV_REGISTER_COMPOSITE(C260b);
    TV_REGISTER_COMPOSITE(C260c);
    TV_REGISTER_COMPOSITE(C260f);
    TV_REGISTER_COMPOSITE(C556);
    TV_REGISTER_COMPOSITE(C561);
    TV_REGISTER_COMPOSITE(C562);
    TV_REGISTER_COMPOSITE(C168a);
    TV_REGISTER_COMPOSITE(C168c);
    TV_REGISTER_COMPOSITE(C168d);
    return all;
}

#undef TV_REGISTER_COMPOSITE
#undef TV_REGISTER_PIECE

void RegisterComposites()
{
    RegisterCompositeClasses();
}
