/*
 * Builds documents by running real model operations on a new one, and makes their stored files
 * smaller. The two document builders share one frame: new document, a view for the length of a
 * block, parts, selection cleared, viewpoint "Front" saved, undo cleared once the view is gone. A
 * step that fails throws, so no half-built sample reaches the caller. For the catalogue, factory
 * indices are gathered into ranges by building and measuring trial documents, and a file name
 * carries its range so that it can be parsed back.
 */
#include "SampleDocuments.h"

#include "framework/Catalogue.h"
#include "framework/CompositePart.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/PartClassTable.h"
#include "framework/RenderState.h"
#include "generated/PartIndices.h"
#include "model/Blocks.h"
#include "model/Engagement.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "model/ViewPoints.h"
#include "platform/Archive.h"
#include "platform/ArchiveCollections.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

namespace
{

constexpr int kStrip = PartIndex::C002; // 5 1/2 inches, 11 holes
constexpr int kPlate = PartIndex::C073; // 3 by 1 1/2 inches
constexpr int kRod = PartIndex::C015;
constexpr int kHinge = PartIndex::C114; // two leaves and a pin

// Callers put the building step itself in the argument, so the condition must be evaluated in each
// build configuration: turning this into an assert that can be compiled out would drop the steps
// along with the checks.
void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::logic_error(std::string("sample document: ") + what);
}

// A plate, a bolt clicked into its first hole, a strip added onto the bolt,
// a washer and a nut.
void BuildBoltedPlate(CModel& model, CDocJoinView& view)
{
    Require(model.AddPart(&view, kPlate), "plate");
    CPart* plate = FindPart(model, kPlate);
    // The calls after this one name no target, only the view, so they work on what the step before
    // left. The order plate, bolt, strip, washer, nut has to stay.
    Require(plate->GetHole(0)->OnPick(&view, &model, 0, 1) == 1, "bolt");
    Require(model.AddPart(&view, kStrip), "strip");
    Require(model.AddWasher(&view), "washer");
    Require(model.AddNut(&view), "nut");
}

// A strip with a bolt in each end hole, bent by 70 degrees with softened
// extra lines, and the flat lines every quarter inch.
void BuildBentStrip(CModel& model, CDocJoinView& view)
{
    Require(model.AddPart(&view, kStrip), "strip");
    CPart* strip = FindPart(model, kStrip);
    Require(strip->GetHole(0)->OnPick(&view, &model, 0, 1) == 1, "first bolt");
    model.Select(&view, nullptr, 0);
    // Holes count from 0, so the last of the strip's 11 holes is number 10.
    Require(strip->GetHole(10)->OnPick(&view, &model, 0, 1) == 1, "second bolt");
    model.Select(&view, strip, 1);
    Require(model.AddBend(&view), "bend");
    // A reference, so the assignment below changes the view's own flags. The edit mode bits are
    // cleared before 0x100 is set, so the new mode replaces the old one instead of mixing with it;
    // bits outside the mask stay as they were.
    uint32_t& flags = view.GetRenderState().m_viewFlags;
    flags = (flags & ~CRenderState::kEditModeMask) | 0x100;
    Require(model.RunBendCommand(1, 70, &view), "bending");
    Require(model.RunBendCommand(3, 1, &view), "softening");
    Require(model.RunBendCommand(3, 1, &view), "softening again");
    model.Select(&view, nullptr, 0);
}

// Two strips on a rod, linked, a named unit with master, stop and pivot, an
// engagement, a motion row and a second block.
void BuildRodAndUnit(CModel& model, CDocJoinView& view)
{
    Require(model.AddPart(&view, kStrip), "first strip");
    // Set before the pick, which then has to put a rod into the hole: the lookup of kRod further
    // down depends on it.
    view.m_chosenPartKind = kRod;
    CPart* first = FindPart(model, kStrip);
    Require(first->GetHole(0)->OnPick(&view, &model, 0, 1) == 1, "rod");
    Require(model.AddPart(&view, kStrip), "second strip");
    // The newest part comes first in the list, so this finds the strip just added. The first strip
    // had to be looked up before that, while it was the only one.
    CPart* second = FindPart(model, kStrip, 0);
    CPart* rod = FindPart(model, kRod);
    second->SetBlock(model.GetBlocks()->FindOrCreate(u"Second"));
    first->Link(second, 1);
    CUnit* unit = model.NewUnit(u"Crank");
    unit->AddMaster(first);
    unit->AddStop(second, true);
    unit->SetPivot(rod);
    model.GetEngagements().Add(std::make_unique<CEngagement>(first, second));
    model.GetMotions().SetMotion(0, unit);
}

// A hinge: a composite whose leaves and pin name it as their master.
void BuildHinge(CModel& model, CDocJoinView& view)
{
    Require(model.AddPart(&view, kHinge), "hinge");
}

// A hinge whose pin is linked, both ways, to a strip beside it: a piece
// that names a top-level part.
void BuildLinkedHinge(CModel& model, CDocJoinView& view)
{
    Require(model.AddPart(&view, kHinge), "hinge");
    CPart* hinge = FindPart(model, kHinge);
    auto* composite = dynamic_cast<CCompositePart*>(hinge);
    Require(composite && composite->GetSubParts().size() == 3, "the hinge's pieces");
    CPart* pin = composite->GetSubParts().back().get();
    model.Select(&view, nullptr, 0);
    std::unique_ptr<CPart> strip = model.CreatePart(kStrip, false);
    // The pointer is kept before release() empties the unique_ptr, because the link below still
    // needs the strip.
    CPart* placed = strip.get();
    Require(model.InsertPart(&view, strip.release()), "strip");
    pin->Link(placed, 1);
}

} // namespace

std::string SampleDocumentName(int sample)
{
    return "sample-" + std::to_string(sample) + ".mdl";
}

// Samples 1 to 5 have a builder. Sample 0, like a number outside the range, takes the default
// branch and gives an empty document with just the viewpoint.
void BuildSampleDocument(CTolvaneDoc& doc, int sample)
{
    Require(doc.OnNewDocument(), "new document");
    CModel& model = *doc.GetModel();
    {
        CDocJoinView view(doc);
        switch (sample)
        {
        case 1:
            BuildBoltedPlate(model, view);
            break;
        case 2:
            BuildBentStrip(model, view);
            break;
        case 3:
            BuildRodAndUnit(model, view);
            break;
        case 4:
            BuildHinge(model, view);
            break;
        case 5:
            BuildLinkedHinge(model, view);
            break;
        default:
            break;
        }
        model.Select(&view, nullptr, 0);
        doc.GetViewPoints()->Save(u"Front", &view);
    }
    doc.ClearUndo();
}

std::string CatalogueSampleName(int first, int last)
{
    return "catalogue-" + std::to_string(first) + "-" + std::to_string(last) + ".mdl";
}

bool ParseCatalogueSampleName(const std::string& name, int& first, int& last)
{
    // The count sscanf returns does not tell whether literal text after the last conversion
    // matched, so the final "l" is read as a character and checked. Rebuilding the name then
    // refuses other spellings: "catalogue-007-9.mdl" parses as 7 and 9 but rebuilds as
    // "catalogue-7-9.mdl". The outputs may be written even when the answer is false.
    char tail = 0;
    return std::sscanf(name.c_str(), "catalogue-%d-%d.md%c", &first, &last, &tail) == 3 && tail == 'l' &&
           name == CatalogueSampleName(first, last);
}

std::vector<int> FactoryIndices(int first, int last)
{
    std::vector<int> indices;
    for (int index = first; index <= last; ++index)
        if (const SPartClass* entry = FindPartClassByIndex(index); entry && entry->create)
            indices.push_back(index);
    return indices;
}

void BuildCatalogueSample(CTolvaneDoc& doc, const std::vector<int>& indices)
{
    Require(doc.OnNewDocument(), "new document");
    CModel& model = *doc.GetModel();
    {
        CDocJoinView view(doc);
        for (int index : indices)
        {
            // Nothing selected: each part goes in free, as the first part does.
            model.Select(&view, nullptr, 0);
            std::unique_ptr<CPart> part = model.CreatePart(index, false);
            Require(part != nullptr, "a catalogue part");
            Require(model.InsertPart(&view, part.release()), "inserting a catalogue part");
        }
        model.Select(&view, nullptr, 0);
        doc.GetViewPoints()->Save(u"Front", &view);
    }
    doc.ClearUndo();
}

// Grows a group one index at a time and closes it just before the index that takes it over the
// budget. Ranges leave no gap between them: with factory indices 0, 1 and 4, if 4 does not fit,
// the first range is 0 to 3 and the next starts at 4. A group of one is not measured, so a part
// too big for the budget still gets a range.
std::vector<std::pair<int, int>> CatalogueSampleRanges()
{
    constexpr size_t kBudget = 3584;
    const auto sizeOf = [](const std::vector<int>& indices)
    {
        CTolvaneDoc doc;
        BuildCatalogueSample(doc, indices);
        return WithEmptyColourTable(*doc.GetModel(), doc.StoreFile()).size();
    };
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> group;
    for (int index : FactoryIndices(0, kCatalogueSize - 1))
    {
        std::vector<int> grown = group;
        grown.push_back(index);
        if (!group.empty() && sizeOf(grown) > kBudget)
        {
            ranges.emplace_back(group.front(), index - 1);
            grown = {index};
        }
        group = std::move(grown);
    }
    if (!group.empty())
        ranges.emplace_back(group.front(), kCatalogueSize - 1);
    return ranges;
}

CPart* FindPart(CModel& model, int index, int nth)
{
    // The count drops only on a matching index, since && skips the decrement otherwise: nth = 1
    // gives the second match, and null comes back when there are too few.
    for (const auto& part : model.GetParts())
        if (part->GetCatalogueIndex() == index && nth-- == 0)
            return part.get();
    return nullptr;
}

// Writes the table again from the model's colours and cuts that exact run of bytes out of the
// file, so the model must still hold the colours it had when the file was stored.
std::vector<uint8_t> WithEmptyColourTable(const CModel& model, const std::vector<uint8_t>& file)
{
    // The table's bytes as the model writes them: catalogue key to colour.
    std::map<std::u16string, std::u16string> colours;
    for (int i = 0; i < kCatalogueSize; ++i)
    {
        const std::string value = std::to_string(model.GetColours()[size_t(i)]);
        colours[GetCatalogueText(i, 5)] = std::u16string(value.begin(), value.end());
    }
    CArchive table(CArchive::Mode::store, CArchive::Form::file);
    WriteStringMap(table, colours);
    CArchive empty(CArchive::Mode::store, CArchive::Form::file);
    WriteStringMap(empty, {});
    const std::span<const uint8_t> from = table.Bytes();
    const auto at = std::search(file.begin(), file.end(), from.begin(), from.end());
    Require(at != file.end(), "the colour table as the model stores it");
    std::vector<uint8_t> bytes(file.begin(), at);
    bytes.insert(bytes.end(), empty.Bytes().begin(), empty.Bytes().end());
    bytes.insert(bytes.end(), at + std::ptrdiff_t(from.size()), file.end());
    return bytes;
}
