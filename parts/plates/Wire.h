#pragma once

#include "framework/DrawErrors.h"
#include "framework/Part.h"

#include <exception>

class CBendPart;

// What the wire parts share (the wire hooks and the anchoring spring): a
// straight round wire along +x that their fixed bends wind into shape.

// The part's cached list: its holes first when asked, then one segment per
// bend line in list order, masters and slave lines alike, and the last
// segment; the chain runs even without bends and draws no bend lines. With
// `tilted` each segment takes its line's tilt, so the wire leaves the plane.
int DrawWireChain(CBendPart& part, CRenderState& state, bool holesFirst, bool tilted);
// The wire from x = 0 to x = length with both end discs, named for picking;
// the end discs outlined when outlines are drawn.
void DrawWire(CPart& part, CRenderState& state, double radius, double length, int slices);

// A cached draw of its own: calls the list of the drawing state when it
// exists; else compiles it from `draw`. Nothing may leave an open list
// behind (the next compilation would nest), so a failure is reported and the
// list closed all the same.
template <class TDraw> int DrawIntoCachedList(CPart& part, CRenderState& state, TDraw&& draw)
{
    if (part.BeginCachedDraw(state))
        return 1;
    DrawRecordingErrors(draw);
    return part.EndDisplayList();
}
