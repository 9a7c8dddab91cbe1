/*
 * Finds a screw's own nuts among the parts it passes through and hands each the colour command. A
 * nut counts as its own when its catalogue index equals the screw's second colour key.
 */
#include "parts/fasteners/OwnNuts.h"

#include "framework/Hole.h"
#include "framework/Screw.h"

namespace
{

template <class TVisit> void ForEachOwnNut(CScrew& screw, TVisit visit)
{
    const int nutIndex = screw.GetSecondColourKey();
    // A copy: nothing here changes the list, but the owners are other parts.
    const CScrew::CHoleRefs holes = screw.GetThroughHoles();
    // Null entries and holes without an owner are passed over.
    for (CHole* hole : holes)
        if (CPart* owner = hole ? hole->GetOwner() : nullptr)
            if (owner->GetCatalogueIndex() == nutIndex)
                visit(*owner, nutIndex);
}

} // namespace

void StoreOwnNutColours(CScrew& screw, CModel* model, CColourMap& colours)
{
    // The count is looked up afresh for each nut, because storing one nut may add the entry that
    // makes the next one not the first.
    ForEachOwnNut(screw, [&](CPart& nut, int nutIndex)
                  { nut.StoreColours(model, colours, colours.count(nutIndex) ? 0 : 1); });
}

void ApplyOwnNutColours(CScrew& screw, const CColourMap& colours, CModel* model)
{
    ForEachOwnNut(screw, [&](CPart& nut, int) { nut.ApplyColours(colours, model); });
}
