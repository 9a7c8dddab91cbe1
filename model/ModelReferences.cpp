// The references of a loaded model. Records refer to objects by back-reference,
// and a file may name any object of the archive: one that a viewpoint's
// dropped lists alone hold, one of a part that the fix-up deletes, one of
// another part. Once the model's record is read it owns all it will ever own,
// so every pointer it keeps is checked here against what it owns; what names
// anything else fails the load, before any of it is used or saved again.

#include "model/Model.h"

#include "framework/Bend.h"
#include "framework/BendPart.h"
#include "framework/Bends.h"
#include "framework/CompositePart.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/PartChains.h"
#include "framework/Screw.h"
#include "framework/Selector.h"
#include "framework/SlaveBend.h"
#include "model/Blocks.h"
#include "model/Engagement.h"
#include "model/Motion.h"
#include "model/PartsAhead.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "platform/Archive.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Every part that can hold a reference to a part: each part of the list and
// every piece of it, at any depth. Each part is fetched a few ahead of its
// turn (its class, its master and links): a walk over a large model would
// otherwise wait for each part in turn.
template <class F> void ForEachHolder(const CModel::CPartList& list, const F& f)
{
    constexpr int kAhead = 8;
    const auto fetch = [](const CPart* part)
    {
        __builtin_prefetch(part);
        __builtin_prefetch(&part->GetLinkedParts());
    };
    auto ahead = list.begin();
    for (int i = 0; i < kAhead && ahead != list.end(); ++i)
        fetch((ahead++)->get());
    for (const auto& top : list)
    {
        if (ahead != list.end())
            fetch((ahead++)->get());
        ForEachPiece(top.get(), f);
    }
}

// The parts a part names: its master, its linked parts and, when asked, the
// occupants of its holes (with the hole). Deletion and the load checks both
// ask here, so that a kind of reference one of them knows the other cannot
// miss.
template <class F> void ForEachNamedPart(CPart& part, bool withOccupants, const F& f)
{
    if (CPart* master = part.GetMaster())
        f(master, static_cast<CHole*>(nullptr));
    for (CPart* linked : part.GetLinkedParts())
        f(linked, static_cast<CHole*>(nullptr));
    if (withOccupants)
        for (const auto& hole : part.GetHoles())
            if (CPart* occupant = hole->GetOccupant())
                f(occupant, hole.get());
}

// The parts that a model owns, from its lists down.
struct SOwned
{
    CPointerSet<CPart> parts;

    bool HasPart(const CPart* part) const { return parts.Contains(part); }
    // A hole is the model's when one of its parts holds it. Its owner is read
    // only once the hole is known to be live; a part holds each of its holes
    // alone, so the owner's list settles it.
    bool HasHole(const CHole* hole) const
    {
        if (!CHole::IsLive(hole) || !HasPart(hole->GetOwner()))
            return false;
        for (const auto& held : hole->GetOwner()->GetHoles())
            if (held.get() == hole)
                return true;
        return false;
    }
};

// The reason a reference of the part is not the model's, empty when all are.
std::string CheckSelectors(const CSelectorOwner& owner, const char* what)
{
    for (const auto& selector : owner.GetSelectors())
        if (selector->GetOwner() != &owner)
            return std::string("A handle of ") + what + " names another owner";
    return {};
}

std::string CheckBends(const CBendPart& part)
{
    const CBends* bends = part.GetBends();
    if (!bends)
        return {};
    for (int i = 0; i < bends->GetCount(); ++i)
    {
        CGeneralBend* line = bends->GetAt(i);
        if (std::string reason = CheckSelectors(*line, "a bend line"); !reason.empty())
            return reason;
        if (!line->IsSlave())
        {
            if (static_cast<CBend*>(line)->GetOwner() != bends)
                return "A bend names another part's bend lines";
            continue;
        }
        // The extra lines of a bend are kept in its own part's lines.
        CBend* master = line->GetMasterBend();
        bool inList = false;
        for (int j = 0; j < bends->GetCount() && !inList; ++j)
            inList = bends->GetAt(j) == master && !master->IsSlave();
        if (!inList)
            return "An extra bend line follows a bend of another part";
    }
    return {};
}

std::string CheckPart(const CModel& model, const SOwned& owned, CPart& part, bool withHandles)
{
    if (part.GetModel() != &model)
        return "A piece of a part names another model";
    if (part.GetBlock() && !model.HasBlock(part.GetBlock()))
        return "A part names a block that is not one of the model's";
    const char* foreign = nullptr;
    ForEachNamedPart(part, true,
                     [&](const CPart* named, const CHole* hole)
                     {
                         if (foreign || owned.HasPart(named))
                             return;
                         if (hole)
                             foreign = "A hole holds a part that is not in the model";
                         else if (named == part.GetMaster())
                             foreign = "A part follows a part that is not in the model";
                         else
                             foreign = "A part is linked to a part that is not in the model";
                     });
    if (foreign)
        return foreign;
    // Asked of the part first: a cast per part of a big model costs more
    // than the rest of its checks.
    if (part.IsScrew())
        if (auto* screw = dynamic_cast<CScrew*>(&part))
            for (const CHole* hole : screw->GetThroughHoles())
                if (!owned.HasHole(hole))
                    return "A screw passes through a hole that is not in the model";
    if (withHandles)
        if (std::string reason = CheckSelectors(part, "a part"); !reason.empty())
            return reason;
    // Told by the part's class rather than cast: a cast per part of a big
    // model costs more than the rest of its checks.
    if (part.IsKindOf(CBendPart::GetThisClass()))
        return CheckBends(static_cast<const CBendPart&>(part));
    return {};
}

} // namespace

CPointerSet<CPart> CModel::CollectOwnedParts() const
{
    // The parts alone: their holes are not asked for here.
    CPointerSet<CPart> parts;
    parts.Reserve(m_partSet.Size());
    ForEachHolder(m_parts, [&parts](CPart* part) { parts.Insert(part); });
    return parts;
}

void CModel::UnhookParts(std::span<CPart* const> gone)
{
    CPointerSet<CPart> dying;
    CPointerSet<CHole> dyingHoles;
    // A part of the model keeps its holes and the screws through them in
    // step as it goes (each freed hole tells its screw, a screw frees its
    // holes and their owners hear of it: a nut goes with its bolt), and a
    // load leaves no hole and no screw naming the other alone. The holes are
    // asked only for parts that name another model, which a load drops.
    bool foreign = false;
    bool screwGoes = false;
    CPointerSet<CHole> passed;
    for (CPart* top : gone)
    {
        const bool topForeign = top->GetModel() != this;
        foreign = foreign || topForeign;
        ForEachPiece(top,
                     [&](CPart* part)
                     {
                         dying.Insert(part);
                         if (!topForeign)
                             return;
                         if (part->IsScrew())
                             if (auto* screw = dynamic_cast<CScrew*>(part))
                             {
                                 screwGoes = true;
                                 for (const CHole* hole : screw->GetThroughHoles())
                                     passed.Insert(hole);
                             }
                         for (const auto& hole : part->GetHoles())
                             dyingHoles.Insert(hole.get());
                     });
    }
    if (dying.Size() == 0)
        return;
    std::vector<CPart*> released;
    std::vector<CHole*> freed;
    std::vector<const CHole*> forgotten;
    ForEachHolder(m_parts,
                  [&](CPart* part)
                  {
                      // Most parts name no other: asked first, as every
                      // removal outside a batch walks the whole model.
                      if (!foreign && !part->GetMaster() && part->GetLinkedParts().empty())
                          return;
                      // What goes with it keeps its own references: a piece
                      // still tells its composite when it leaves.
                      if (dying.Contains(part))
                          return;
                      released.clear();
                      freed.clear();
                      ForEachNamedPart(*part, screwGoes,
                                       [&](CPart* named, CHole* hole)
                                       {
                                           if (!dying.Contains(named))
                                               return;
                                           if (!hole)
                                               released.push_back(named);
                                           else if (!passed.Contains(hole))
                                               freed.push_back(hole);
                                       });
                      for (CPart* named : released)
                          part->ReleaseMaster(named);
                      for (CHole* hole : freed)
                          hole->AssignOccupant(nullptr);
                      if (dyingHoles.Size() == 0 || !part->IsScrew())
                          return;
                      if (auto* screw = dynamic_cast<CScrew*>(part))
                      {
                          forgotten.clear();
                          // A hole it occupies tells it as its owner goes.
                          for (const CHole* hole : screw->GetThroughHoles())
                              if (dyingHoles.Contains(hole) && !hole->IsOccupiedBy(screw))
                                  forgotten.push_back(hole);
                          for (const CHole* hole : forgotten)
                              screw->ForgetThroughHole(hole);
                      }
                  });
}

void CModel::UnhookInBatch(const std::vector<CPart*>& going)
{
    SRemovalIndex& index = m_removalIndex;
    const auto byNamed =
        [](const std::pair<const CPart*, CPart*>& a, const std::pair<const CPart*, CPart*>& b)
    { return std::less<const CPart*>()(a.first, b.first); };
    if (!index.built)
    {
        // The holders and references that a walk of its own would release:
        // one flat table, sorted once, for every removal of the batch.
        index.namers.clear();
        ForEachHolder(m_parts,
                      [&index](CPart* part)
                      {
                          if (!part->GetMaster() && part->GetLinkedParts().empty())
                              return;
                          ForEachNamedPart(*part, false,
                                           [&index, part](CPart* named, const CHole*)
                                           { index.namers.emplace_back(named, part); });
                      });
        std::stable_sort(index.namers.begin(), index.namers.end(), byNamed);
        index.built = true;
    }
    if (index.namers.empty())
        return;
    for (CPart* part : going)
    {
        const auto [first, last] = std::equal_range(index.namers.begin(), index.namers.end(),
                                                    std::pair<const CPart*, CPart*>(part, nullptr), byNamed);
        // What goes with it keeps its own references, and a holder freed
        // since the walk is not touched; one removed but still alive lets go
        // as well, as it goes too.
        for (auto it = first; it != last; ++it)
        {
            CPart* holder = std::exchange(it->second, nullptr);
            if (holder && m_liveParts.Contains(static_cast<const void*>(holder)) &&
                std::find(going.begin(), going.end(), holder) == going.end())
                holder->ReleaseMaster(part);
        }
    }
}

void CModel::CheckReferencesAfterLoad(CArchive& ar)
{
    // Undo snapshots are the program's own; files and the clipboard are not.
    if (ar.GetForm() == CArchive::Form::memory)
        return;
    const SOwned owned{CollectOwnedParts()};
    const bool withHandles = ar.IsClipboardForm();
    std::string reason;
    // A file or a pasted model is first held to this: no hole and no screw
    // names the other alone, so that neither is left naming a deleted one.
    // Each part's holes and screw list are pruned just before its check,
    // which reads only what the part itself holds, in one walk over the
    // parts: a second walk over tens of thousands of holes costs as much as
    // the checks.
    CPartsAhead ahead(m_parts, false);
    for (const auto& top : m_parts)
    {
        ahead.Next();
        top->PruneHoleOccupants();
        ForEachPiece(top.get(),
                     [&](CPart* part)
                     {
                         if (reason.empty())
                             reason = CheckPart(*this, owned, *part, withHandles);
                     });
    }
    const auto ownedPart = [&owned](const CPart* part) { return owned.HasPart(part); };
    if (reason.empty() && m_units)
        for (size_t i = 0; i < m_units->GetCount(); ++i)
            if (!m_units->GetAt(i)->RefersOnlyTo(ownedPart))
                reason = "A unit names a part that is not in the model";
    if (reason.empty())
        for (size_t i = 0; i < m_engagements.GetCount(); ++i)
            if (!m_engagements.GetAt(i)->RefersOnlyTo(ownedPart))
                reason = "An engagement names a part that is not in the model";
    if (reason.empty())
        for (size_t row = 0; row < m_motions.GetRowCount(); ++row)
            if (CMotion* motion = m_motions.GetMotion(int(row)))
                if (!motion->RefersOnlyTo([this](const CUnit* unit)
                                          { return unit && m_units && m_units->Contains(unit); }))
                    reason = "A motion drives a unit that is not in the model";
    if (!reason.empty())
        ar.Fail(CArchiveException::badIndex, reason);
}
