#include "parts/composite/RegisterComposites.h"
#include "parts/RegisterAllParts.h"

#include "model/PartClassTable.h"
#include "parts/composite/C114.h"
#include "parts/composite/C118.h"
#include "parts/composite/C130.h"
#include "parts/composite/C130a.h"
#include "parts/composite/C140.h"
#include "parts/composite/C162a.h"
#include "parts/composite/C164.h"
#include "parts/composite/C165.h"
#include "parts/composite/C167b.h"
#include "parts/composite/C198.h"
#include "parts/composite/CircularGirder.h"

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
    TV_REGISTER_COMPOSITE(C140);
    TV_REGISTER_PIECE(C140_A);
    TV_REGISTER_PIECE(C140_B);
    TV_REGISTER_PIECE(C140_C);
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
    TV_REGISTER_COMPOSITE(C165);
    TV_REGISTER_PIECE(C165_A);
    TV_REGISTER_PIECE(C165_B);
    TV_REGISTER_PIECE(C165_C);
    TV_REGISTER_COMPOSITE(C167b);
    TV_REGISTER_PIECE(C167b_A);
    TV_REGISTER_PIECE(C167b_B);
    TV_REGISTER_COMPOSITE(C198);
    TV_REGISTER_PIECE(C198_A);
    TV_REGISTER_PIECE(C198_B);
    return all;
}

#undef TV_REGISTER_COMPOSITE
#undef TV_REGISTER_PIECE

void RegisterComposites()
{
    RegisterCompositeClasses();
}
