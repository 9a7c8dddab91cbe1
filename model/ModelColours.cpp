/*
 * Moves colours and part quantities between the model, the profile's numbered sections and the
 * user's colour editor. Negative scheme and set numbers are answered from memory, while the others
 * are read from the profile, one value per catalogue index. A colour change gathers the
 * selection's colours into a map, lets the editor alter it, and then writes the map to the parts
 * and, on request, to the model's table. The undo step has to be opened before the first part or
 * the table changes.
 */
#include "model/ModelColours.h"

#include "framework/DocumentLink.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "platform/ProfileTable.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

#include <stdexcept>
#include <string>

namespace
{

// The parts of the model that are selected in the view, in list order.
std::vector<CPart*> SelectedParts(const CModel& model, CView* view)
{
    // The pointers are borrowed from the model, which keeps ownership; without a view nothing
    // counts as selected and the list is empty.
    std::vector<CPart*> parts;
    if (!view)
        return parts;
    const CRenderState& state = view->GetRenderState();
    for (const auto& part : model.GetParts())
        if (part->IsSelected(&state))
            parts.push_back(part.get());
    return parts;
}

CDocumentLink* DocumentOf(const CModel& model, CView* view)
{
    // The view's document wins; the model's own serves when there is no view or the view has none,
    // and the result may still be null.
    CDocumentLink* document = view ? view->GetDocument() : nullptr;
    return document ? document : model.GetDocument();
}

} // namespace

void FillSchemeColours(const CModel& model, int scheme, CModel::CIndexTable& colours)
{
    if (scheme < 0)
    {
        // Scheme -2 passes true and so asks for the catalogue's colour, while -1 passes false and
        // gets the model's.
        for (int i = 0; i < kCatalogueSize; ++i)
            colours[size_t(i)] = model.GetPartColour(i, scheme == -2);
        return;
    }
    IProfile* profile = Services().profile;
    const std::u16string section = CProfileTable::SubKey(kSchemesSection, scheme);
    // The profile key is text 5 of the catalogue entry, the same key the sets use, so the section
    // name alone keeps schemes and sets apart.
    for (int i = 0; i < kCatalogueSize; ++i)
        colours[size_t(i)] = profile->GetInt(section, GetCatalogueText(i, 5), int32_t(GetCatalogueColour(i)));
}

bool IsColourSchemeEqual(const CModel& model, int scheme, const CModel::CIndexTable& colours)
{
    // Filling a table first lets negative schemes be compared in the same way as saved ones.
    CModel::CIndexTable saved{};
    FillSchemeColours(model, scheme, saved);
    return saved == colours;
}

void FillSetQuantities(const CModel& model, int set, CModel::CIndexTable& quantities)
{
    if (set < 0)
    {
        if (model.GetAllParts() || set == -2)
            quantities.fill(-1);
        else
            quantities = model.GetSetQuantities();
        return;
    }
    IProfile* profile = Services().profile;
    const std::u16string section = CProfileTable::SubKey(kSetsSection, set);
    for (int i = 0; i < kCatalogueSize; ++i)
        quantities[size_t(i)] = profile->GetInt(section, GetCatalogueText(i, 5), 0);
}

bool IsSetEqual(int set, const CModel::CIndexTable& quantities)
{
    IProfile* profile = Services().profile;
    const std::u16string section = CProfileTable::SubKey(kSetsSection, set);
    // Only the catalogue parts are stored in a set.
    for (int i = 0; i < kCatalogueSize; ++i)
        if (CModel::IsCataloguePart(i) &&
            profile->GetInt(section, GetCatalogueText(i, 5), 0) != quantities[size_t(i)])
            return false;
    return true;
}

std::vector<bool> CheckUsedPartTypes(const CModel& model)
{
    std::vector<bool> used(size_t(kCatalogueSize), false);
    for (const auto& part : model.GetParts())
    {
        // Indices outside the table are skipped, since a part may report one that has no slot
        // here.
        const int index = part->GetCatalogueIndex();
        if (index >= 0 && index < kCatalogueSize)
            used[size_t(index)] = true;
    }
    return used;
}

void CollectCustomColours(CModel& model, std::list<int32_t>& colours)
{
    constexpr size_t kMostColours = 40;
    CColourSet used;
    for (const auto& part : model.GetParts())
        part->MarkUsedColours(&model, used);
    colours.clear();
    for (int32_t colour : used)
    {
        // The limit is tested before each insertion, so the 41st colour ends the walk. As colours
        // go in at the front, the list runs opposite to the set's order.
        if (colours.size() == kMostColours)
            break;
        if (colour != -1)
            colours.push_front(colour);
    }
}

bool ChangeColour(CModel& model, CView* view, const CColourEditor& editor, SColourChoice* choice)
{
    // An empty selection or a missing editor ends here, before any undo step is opened.
    const std::vector<CPart*> selected = SelectedParts(model, view);
    if (selected.empty() || !editor)
        return false;
    CColourMap colours;
    for (CPart* part : selected)
        part->StoreColours(&model, colours, 0);
    SColourChoice chosen;
    if (!editor(colours, chosen))
        return false;
    // ApplyColour opens the undo step itself, so a cancelled editor leaves none behind.
    ApplyColour(model, view, colours, chosen.selectedOnly, chosen.setInScheme);
    if (choice)
        *choice = chosen;
    if (view)
        view->Invalidate();
    if (CDocumentLink* document = DocumentOf(model, view))
    {
        document->SetModifiedFlag(true);
        document->UpdateAllViews(view, CDocumentLink::kHintNone, nullptr);
    }
    return true;
}

void ApplyColour(CModel& model, CView* view, const CColourMap& colours, bool selectedOnly, bool setInScheme)
{
    if (CDocumentLink* document = DocumentOf(model, view))
        document->BeginUndoStep(Str::undoChangingColour);
    // This is a working copy: entries gathered from earlier parts stay in it while later parts add
    // theirs.
    CModel::CIndexTable table = model.GetColours();
    for (CPart* part : SelectedParts(model, view))
    {
        if (selectedOnly)
            part->ApplyColours(colours, &model);
        else
            ApplyColourToType(model, colours, part);
        if (!setInScheme)
            continue;
        for (const auto& [key, colour] : colours)
        {
            // "The parts differ": no colour to keep, as ApplyColours skips it too.
            if (colour == -1)
                continue;
            // Key -1 stands for the part's own type: for a part of index 12 it writes table[12],
            // whereas key 30 writes table[30] whichever part is at hand.
            const int index = key == -1 ? part->GetCatalogueIndex() : key;
            if (index < 0 || index >= kCatalogueSize)
                throw std::invalid_argument("catalogue index outside the colour table");
            table[size_t(index)] = colour;
        }
        model.SetColours(table);
    }
}

void ApplyColourToType(CModel& model, const CColourMap& colours, CPart* part)
{
    // The index is read once and compared with every part, so the given part is coloured by the
    // same loop as its equals.
    const int index = part->GetCatalogueIndex();
    for (const auto& other : model.GetParts())
        if (other->GetCatalogueIndex() == index)
            other->ApplyColours(colours, &model);
}

void ApplyColourScheme(CModel& model, CView* view, const CModel::CIndexTable& table)
{
    if (CDocumentLink* document = DocumentOf(model, view))
        document->BeginUndoStep(Str::undoChangingColour);
    // The table must be in place before the loop, because each part is handed the model to reset
    // its colours from.
    model.SetColours(table);
    for (const auto& part : model.GetParts())
        part->ResetColours(&model);
}
