#include "framework/DocumentLink.h"
#include "framework/Part.h"
#include "framework/PartClassTable.h"
#include "framework/View.h"
#include "model/Model.h"
#include "resources/StringTable.h"

#include <new>

namespace
{

// The undo step a part added by a click into a hole is recorded under.

std::unique_ptr<CPart> Construct(int index, CModel* owner)
{
    const SPartClass* entry = FindPartClassByIndex(index);
    if (!entry || !entry->create)
        return nullptr;
    try
    {
        return std::unique_ptr<CPart>(entry->create(owner));
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

} // namespace

void CModel::NoteDefaultKind(int index)
{
    switch (index)
    {
    case kNut:
        m_nutType = 0;
        break;
    case kHexagonalNut:
        m_nutType = 1;
        break;
    case kBolt:
        m_boltType = 0;
        break;
    case kAllenBolt:
        m_boltType = 1;
        break;
    default:
        break;
    }
}

std::unique_ptr<CPart> CModel::CreatePart(int index, bool standalone)
{
    std::unique_ptr<CPart> part = Construct(index, standalone ? nullptr : this);
    // Only a part that is added makes its kind the default, after its undo
    // step: a probe that is refused changes nothing.
    if (part && !standalone)
        NoteDefaultKind(index);
    return part;
}

std::unique_ptr<CPart> CModel::CreateInsertablePart(CView* view, bool standalone)
{
    if (!standalone && view && view->GetDocument())
        view->GetDocument()->BeginUndoStep(Str::undoAdding);
    const int kind = view ? view->GetChosenPartKind() : -1;
    if (IsInsertableIndex(kind))
        if (std::unique_ptr<CPart> part = Construct(kind, standalone ? nullptr : this))
        {
            if (!standalone && (kind == kBolt || kind == kAllenBolt))
                NoteDefaultKind(kind);
            return part;
        }
    return CreateDefaultBolt();
}

std::unique_ptr<CPart> CModel::CreateDefaultBolt()
{
    return Construct(m_boltType == 1 ? kAllenBolt : kBolt, this);
}
