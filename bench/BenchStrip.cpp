/*
 * Places the benchmark strip's holes and registers its class once per process, after the core
 * classes.
 */
#include "bench/BenchStrip.h"

#include "framework/Hole.h"
#include "framework/PartClassTable.h"
#include "model/CoreClasses.h"

#include <stdexcept>

TV_IMPLEMENT_SERIAL(C001, CUnbendablePart, kVersionableSchema)

C001::C001(CModel* model) : CUnbendablePart(model)
{
    Init(model, 2);
}

void C001::PlaceHoles()
{
    // Holes stand 0.5 apart along x: the first at 0, the second at 0.5.
    for (size_t i = 0; i < m_holes.size(); ++i)
        m_holes[i]->InitVirtual(this, CTriplet(0.5 * double(i), 0, 0), CTriplet(0, 0, 0), 0, 0.05, 0, 0);
}

namespace
{

CPart* CreateStrip(CModel* model)
{
    return new C001(model);
}

} // namespace

void RegisterBenchStrip()
{
    // A false result is kept too, so later calls throw again without retrying.
    static const bool done = []
    {
        RegisterCoreClasses();
        return RegisterPartClass("C001", TV_RUNTIME_CLASS(C001), &CreateStrip);
    }();
    if (!done)
        throw std::runtime_error("the test strip could not be registered");
}
