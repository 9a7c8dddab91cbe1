#include "ClipboardExercise.h"

#include "DocumentExercise.h"
#include "SampleDocuments.h"

#include "framework/BendPart.h"
#include "framework/Bends.h"
#include "framework/GeneralBend.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/PartClassTable.h"
#include "framework/RenderState.h"
#include "framework/Selector.h"
#include "framework/Triplet.h"
#include "model/Model.h"
#include "model/UndoStack.h"
#include "model/TolvaneDoc.h"
#include "platform/Services.h"
#include "tests/support/DocJoinView.h"

#include <GL/gl.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace
{

bool WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

void UseGLDeleter(CTolvaneDoc& doc)
{
    doc.GetDisplayListRegistry().SetDeleter(
        [](const std::vector<uint32_t>& lists)
        {
            for (uint32_t list : lists)
                glDeleteLists(GLuint(list), 1);
        });
}

// The first free hole of each part in list order, as far as `count` holes.
std::vector<CSelectableObject*> FreeHoles(CModel& model, size_t count)
{
    std::vector<CSelectableObject*> holes;
    for (const auto& part : model.GetParts())
    {
        if (holes.size() == count)
            break;
        for (const auto& hole : part->GetHoles())
            if (!hole->GetOccupant())
            {
                holes.push_back(hole.get());
                break;
            }
    }
    return holes;
}

// A click on two free holes of pasted parts, the nearer first: a bolt into
// the first, threaded through the second if it reaches.
void ClickHoles(CModel& model, CDocJoinView& view)
{
    const std::vector<CSelectableObject*> hits = FreeHoles(model, 2);
    if (hits.empty())
        return;
    model.Select(&view, nullptr, 0);
    model.ProcessPick(&view, hits, 0);
    model.Select(&view, nullptr, 0);
}

// A press on each handle the pasted parts' bend lines brought along, as far
// as a few parts, lines and handles: each turns or moves its line.
void PressHandles(CModel& model, CDocJoinView& view)
{
    constexpr size_t kParts = 4;
    constexpr int kLines = 8;
    constexpr size_t kHandles = 16;
    model.Select(&view, nullptr, 0);
    size_t parts = 0;
    for (const auto& part : model.GetParts())
    {
        if (parts++ == kParts)
            break;
        const auto* bendable = dynamic_cast<const CBendPart*>(part.get());
        if (!bendable)
            continue;
        // Asked afresh after every press: a press may change the lines and
        // their handles.
        for (int i = 0; i < kLines; ++i)
            for (size_t h = 0; h < kHandles; ++h)
            {
                const CBends* bends = bendable->GetBends();
                if (!bends || i >= bends->GetCount() || h >= bends->GetAt(i)->GetSelectors().size())
                    break;
                bends->GetAt(i)->GetSelectors()[h]->OnModePick(&view, &model, 0);
            }
    }
}

// Undo must give back what was saved before the step, Redo what after.
bool UndoAndRedoHold(CTolvaneDoc& doc, const std::vector<uint8_t>& before)
{
    const std::vector<uint8_t> after = doc.StoreFile();
    if (!doc.Undo() || doc.StoreFile() != before)
        return false;
    return doc.Redo() && doc.StoreFile() == after;
}

// Parts in turn by their place in the list (each, or `limit` spread over
// it): selected, deleted with the Delete command and the deletion undone,
// which must give back what was saved before it.
bool DeleteInTurn(CTolvaneDoc& doc, CDocJoinView& view, size_t limit)
{
    const size_t count = doc.GetModel()->GetParts().size();
    const size_t turns = std::min(count, limit);
    for (size_t turn = 0; turn < turns; ++turn)
    {
        CModel& model = *doc.GetModel();
        const size_t i = turns == count ? turn : turn * count / turns;
        if (i >= model.GetParts().size())
            break;
        CPart* part = std::next(model.GetParts().begin(), std::ptrdiff_t(i))->get();
        model.Select(&view, nullptr, 0);
        model.Select(&view, part, 1);
        const std::vector<uint8_t> before = doc.StoreFile();
        const CUndoBlock* step = doc.GetUndoStack().GetCurrentBlock();
        if (model.DeleteSelected(&view) && doc.GetUndoStack().GetCurrentBlock() != step &&
            (!doc.Undo() || doc.StoreFile() != before))
            return false;
    }
    doc.GetModel()->Select(&view, nullptr, 0);
    return true;
}

// Every other part selected and cut; the cut undone and redone. Answers
// false on a fault: the selected parts not copied, or an undo or redo that
// does not restore.
bool CutEveryOther(CTolvaneDoc& doc, CDocJoinView& view)
{
    CModel& model = *doc.GetModel();
    model.Select(&view, nullptr, 0);
    size_t i = 0;
    bool selected = false;
    for (const auto& part : model.GetParts())
        if (i++ % 2 == 0)
        {
            model.Select(&view, part.get(), 1);
            selected = selected || part->IsSelected(&view.GetRenderState());
        }
    const std::vector<uint8_t> before = doc.StoreFile();
    const CUndoBlock* step = doc.GetUndoStack().GetCurrentBlock();
    Services().clipboard->SetModelBytes({});
    const bool cut = model.CutToClipboard(&view);
    if (selected && Services().clipboard->GetModelBytes().value_or(std::vector<uint8_t>()).empty())
        return false;
    if (cut && doc.GetUndoStack().GetCurrentBlock() != step && !UndoAndRedoHold(doc, before))
        return false;
    doc.GetModel()->Select(&view, nullptr, 0);
    return true;
}

// Pasted into a new document and committed; false when refused.
bool PasteInto(CTolvaneDoc& doc, bool draw)
{
    if (!doc.OnNewDocument())
        return false;
    if (draw)
        UseGLDeleter(doc);
    CDocJoinView view(doc);
    if (!doc.PasteModel(&view))
        return false;
    // The pending model follows the mouse, then a click places it.
    doc.GetMergeModel()->MovePivotTo(&view, CTriplet(1.5, -2.0, 0.5));
    if (draw)
        DrawDocumentFrame(doc, view);
    return doc.CommitMerge();
}

} // namespace

EClipboardExercise ExerciseClipboard(const uint8_t* data, size_t size, const std::filesystem::path& folder,
                                     size_t deletions, bool draw)
{
    IClipboard& clipboard = *Services().clipboard;
    clipboard.SetModelBytes(std::vector<uint8_t>(data, data + size));
    CTolvaneDoc doc;
    if (!PasteInto(doc, draw))
        return doc.IsMergePending() || !doc.GetModel() || doc.GetModel()->GetPartCount() != 0
                   ? EClipboardExercise::unstable
                   : EClipboardExercise::refused;
    CDocJoinView view(doc);
    ClickHoles(*doc.GetModel(), view);
    PressHandles(*doc.GetModel(), view);

    const std::filesystem::path file = folder / "pasted.mdl";
    const std::vector<uint8_t> saved = doc.StoreFile();
    if (!WriteBytes(file, saved))
        return EClipboardExercise::unstable;
    {
        CTolvaneDoc again;
        if (!again.OnOpenDocument(file) || again.StoreFile() != saved)
            return EClipboardExercise::unstable;
    }
    if (!DeleteInTurn(doc, view, deletions))
        return EClipboardExercise::unstable;

    if (!CutEveryOther(doc, view))
        return EClipboardExercise::unstable;
    if (!clipboard.GetModelBytes().value_or(std::vector<uint8_t>()).empty())
    {
        // What the program copied, it pastes.
        CTolvaneDoc other;
        if (!PasteInto(other, false))
            return EClipboardExercise::unstable;
        (void)other.StoreFile();
    }
    return EClipboardExercise::pasted;
}

// ---- seeds ----

namespace
{

void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::logic_error(std::string("clipboard seed: ") + what);
}

// What Copy of the selected parts puts on the clipboard, its colour table
// stored empty.
std::vector<uint8_t> CopyOf(CTolvaneDoc& doc, CDocJoinView& view)
{
    Require(doc.GetModel()->CopyToClipboard(&view), "copy");
    std::optional<std::vector<uint8_t>> bytes = Services().clipboard->GetModelBytes();
    Require(bytes.has_value(), "the clipboard's copy");
    doc.GetModel()->Select(&view, nullptr, 0);
    return WithEmptyColourTable(*doc.GetModel(), *bytes);
}

// Each family's factory classes in catalogue order, from the class table the
// build checks.
std::map<std::string, std::vector<int>> FamilyIndices()
{
    std::ifstream in(std::filesystem::path(TOLVANE_SOURCE_DIR) / "framework/catalogue/PartClasses.txt");
    Require(bool(in), "the class table");
    std::map<std::string, std::vector<int>> families;
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream row(line);
        std::string name, index, role, family;
        std::getline(row, name, '\t');
        std::getline(row, index, '\t');
        std::getline(row, role, '\t');
        std::getline(row, family, '\t');
        if (family.empty() || index.empty() || index == "-1")
            continue;
        const int at = std::stoi(index);
        if (const SPartClass* entry = FindPartClassByIndex(at); entry && entry->create && entry->name == name)
            families[family].push_back(at);
    }
    Require(!families.empty(), "the families");
    return families;
}

} // namespace

std::vector<std::pair<std::string, std::vector<uint8_t>>> ClipboardSeeds(size_t limit)
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> seeds;
    for (int sample = 1; sample < kSampleDocumentCount && seeds.size() < limit; ++sample)
    {
        Services().random->Seed(uint32_t(200 + sample));
        CTolvaneDoc doc;
        BuildSampleDocument(doc, sample);
        CDocJoinView view(doc);
        CModel& model = *doc.GetModel();
        const std::string name = "sample-" + std::to_string(sample);
        model.SelectAll(&view);
        seeds.emplace_back(name + "-all.clip", CopyOf(doc, view));
        if (model.GetPartCount() < 2 || seeds.size() == limit)
            continue;
        size_t i = 0;
        for (const auto& part : model.GetParts())
            if (i++ % 2 == 0)
                model.Select(&view, part.get(), 1);
        seeds.emplace_back(name + "-some.clip", CopyOf(doc, view));
        if (sample != 1 || seeds.size() == limit)
            continue;
        // A part being moved carries its arrows along.
        CPart* first = model.GetParts().front().get();
        model.Select(&view, first, 1);
        first->CreateSelectors(&view);
        seeds.emplace_back(name + "-handles.clip", CopyOf(doc, view));
        first->DeleteSelectors();
    }
    for (const auto& [family, indices] : FamilyIndices())
    {
        if (seeds.size() == limit)
            break;
        Services().random->Seed(uint32_t(300 + indices.front()));
        std::vector<int> chosen{indices.front()};
        if (indices.size() > 1)
            chosen.push_back(indices.back());
        CTolvaneDoc doc;
        BuildCatalogueSample(doc, chosen);
        CDocJoinView view(doc);
        doc.GetModel()->SelectAll(&view);
        seeds.emplace_back("family-" + family + ".clip", CopyOf(doc, view));
    }
    return seeds;
}
