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
#include "framework/Screw.h"
#include "framework/Selector.h"
#include "framework/SlaveBend.h"
#include "model/Blocks.h"
#include "model/Engagement.h"
#include "model/Motion.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "platform/Archive.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace
{

// A part and its pieces, depth first.
template <class F> void ForEachPiece(CPart* part, const F& f)
{
    f(part);
    if (auto* composite = dynamic_cast<CCompositePart*>(part))
        for (const auto& piece : composite->GetSubParts())
            ForEachPiece(piece.get(), f);
}

// The parts that a model owns, from its lists down.
struct SOwned
{
    CPointerSet<CPart> parts;

    void Add(CPart* top)
    {
        ForEachPiece(top, [this](CPart* part) { parts.Insert(part); });
    }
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

SOwned CollectOwned(const CModel::CPartList& list, size_t partCount)
{
    SOwned owned;
    // Room at once: a loaded model has tens of thousands of parts.
    owned.parts.Reserve(partCount);
    for (const auto& part : list)
        owned.Add(part.get());
    return owned;
}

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
    if (part.GetMaster() && !owned.HasPart(part.GetMaster()))
        return "A part follows a part that is not in the model";
    for (const CPart* linked : part.GetLinkedParts())
        if (!owned.HasPart(linked))
            return "A part is linked to a part that is not in the model";
    for (const auto& hole : part.GetHoles())
        if (hole->GetOccupant() && !owned.HasPart(hole->GetOccupant()))
            return "A hole holds a part that is not in the model";
    if (auto* screw = dynamic_cast<CScrew*>(&part))
        for (const CHole* hole : screw->GetThroughHoles())
            if (!owned.HasHole(hole))
                return "A screw passes through a hole that is not in the model";
    if (withHandles)
        if (std::string reason = CheckSelectors(part, "a part"); !reason.empty())
            return reason;
    if (auto* bendable = dynamic_cast<CBendPart*>(&part))
        return CheckBends(*bendable);
    return {};
}

} // namespace

CPointerSet<CPart> CModel::CollectOwnedParts() const
{
    // The parts alone: their holes are not asked for here.
    CPointerSet<CPart> parts;
    parts.Reserve(m_partSet.Size());
    for (const auto& top : m_parts)
        ForEachPiece(top.get(), [&parts](CPart* part) { parts.Insert(part); });
    return parts;
}

void CModel::UnhookPart(const CPart& gone)
{
    std::unordered_set<const CPart*> dying;
    std::unordered_set<const CHole*> dyingHoles;
    ForEachPiece(const_cast<CPart*>(&gone),
                 [&](CPart* part)
                 {
                     dying.insert(part);
                     for (const auto& hole : part->GetHoles())
                         dyingHoles.insert(hole.get());
                 });
    for (const auto& top : m_parts)
        ForEachPiece(top.get(),
                     [&](CPart* part)
                     {
                         for (const CPart* d : dying)
                             part->ReleaseMaster(const_cast<CPart*>(d));
                         for (const auto& hole : part->GetHoles())
                             if (dying.count(hole->GetOccupant()))
                                 hole->AssignOccupant(nullptr);
                         if (auto* screw = dynamic_cast<CScrew*>(part))
                             for (const CHole* hole : dyingHoles)
                                 screw->ForgetThroughHole(hole);
                     });
}

void CModel::CheckReferencesAfterLoad(CArchive& ar)
{
    // Undo snapshots are the program's own; files and the clipboard are not.
    if (ar.GetForm() == CArchive::Form::memory)
        return;
    const SOwned owned = CollectOwned(m_parts, m_partSet.Size());
    const bool withHandles = ar.IsClipboardForm();
    std::string reason;
    for (const auto& top : m_parts)
    {
        ForEachPiece(top.get(),
                     [&](CPart* part)
                     {
                         if (reason.empty())
                             reason = CheckPart(*this, owned, *part, withHandles);
                     });
        if (!reason.empty())
            break;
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
