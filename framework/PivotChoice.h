#pragma once

class CHole;
class CPart;

// The screw in a boss's tapped hole holds its part to nothing: that hole is
// never a pivot, and a move about the grub screw is one about the part's own
// axis. Whether the hole is the part's grub-screw hole.
bool IsGrubScrewJoin(CPart& part, const CHole* hole);
// The part whose frame a move of `part` about `pivot` takes: `part` itself
// when `pivot` is the screw in its grub-screw hole, else `pivot`.
CPart* GetPivotFrameOwner(CPart& part, CPart* pivot);
