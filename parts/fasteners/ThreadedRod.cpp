/*
 * Draws the rod as one thread over its whole length, passing int(length * 32): 2.5 gives 80.
 */
#include "parts/fasteners/ThreadedRod.h"

#include "parts/fasteners/Bolt.h"

TV_IMPLEMENT_DYNAMIC(CThreadedRod, CScrew)

int CThreadedRod::DrawGeometry(CRenderState& state)
{
    const double length = GetLength();
    DrawThread(state, CBolt::kThreadCore, CBolt::kThreadCrest, length, int(length * 32.0),
               CBolt::kThreadSegments, 1, 1, 0, 0);
    return 1;
}
