#include "framework/Part.h"

#include "framework/Catalogue.h"
#include "framework/CmdUI.h"
#include "framework/Culling.h"
#include "framework/DisplayListRegistry.h"
#include "framework/DocumentLink.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/MatrixChecks.h"
#include "framework/PartChains.h"
#include "framework/PartClassTable.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/Block.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "platform/ArchiveCollections.h"
#include "platform/Services.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

TV_IMPLEMENT_SERIAL(CPart, CSelectorOwner, kVersionableSchema)

namespace
{

// A field that entered the file format in `version`: present in every memory
// archive and in files of that version or later.
bool HasField(const CArchive& ar, int32_t version)
{
    return !ar.IsFileArchive() || ar.GetFileVersion() >= version;
}

// One channel of an old float colour: times 255, truncated, kept to a byte.
int32_t ChannelFromFloat(float value)
{
    const double scaled = double(value) * 255.0;
    if (!(scaled > -2147483648.0 && scaled < 2147483648.0))
        return 0;
    return int32_t(uint8_t(int64_t(scaled) & 0xFF));
}

const CRenderState* StateOf(CView* view)
{
    return view ? &view->GetRenderState() : nullptr;
}

} // namespace

// ---- life cycle ----

CPart::CPart()
{
    SetIdentityF(m_matrix);
}

CPart::CPart(CModel* model) : m_model(model)
{
    SetIdentityF(m_matrix);
    if (!m_model)
        return;
    m_partId = m_model->RegisterObject(this);
    m_shade = DrawShade();
    CPart::InitPlacement();
}

CPart::~CPart()
{
    // The holes' ids go first, while the part is still whole, and the part
    // gives them up itself: one question whether the model lives for all of
    // them, where each hole would ask again. A model that is gone already (a
    // failed read deletes what it made, newest first) is not touched.
    const bool modelLives = m_model && CModel::IsLive(m_model);
    for (auto& hole : m_holes)
    {
        if (!modelLives)
            hole->SetOwner(nullptr);
        else if (hole->GetId() != -1)
        {
            m_model->UnregisterObject(hole->GetId(), hole.get());
            hole->SetId(-1);
        }
    }
    m_holes.clear();
    if (modelLives)
        m_model->UnregisterObject(m_partId, this);
}

float CPart::DrawShade()
{
    // 15 random bits whatever the source gives, so the shade stays within 1/30.
    float shade = float(Services().random->Next() & 0x7FFF) / 32767.0f;
    shade /= 15.0f;
    shade -= 0.033333335f;
    return shade;
}

void CPart::Init(CModel* model, int holeCount)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    if (HasThirdColour())
        m_thirdColour = model->GetPartColour(GetCatalogueIndex() + HasBoss() + 1);
    if (holeCount != 0)
        AddHoles(holeCount);
    PlaceHoles();
    InitPlacement();
}

// ---- record ----

// A million inches: far beyond any model, far inside what the camera's
// single-precision products can hold.
constexpr double kMaxPlacementMagnitude = 1e6;

void CPart::Serialize(CArchive& ar)
{
    if (!ar.IsFileArchive())
        CSelectorOwner::Serialize(ar);

    if (ar.IsStoring())
    {
        WriteObjects(ar, m_holes);
        WriteObjects(ar, m_linkedParts);
        ar.WriteObject(m_master);
        ar << m_colour;
        ar.Write(m_matrix, sizeof(m_matrix));
        ar.WriteObject(m_model);
        ar.WriteObject(m_block);
        ar.WriteValues(m_attachmentMode, m_secondColour, m_thirdColour, m_shade);
        if (ar.IsClipboardForm())
            ar << m_rememberedSelection;
        else if (!ar.IsFileArchive())
        {
            StoreListIds(ar);
            CModel::StoreOwnId(ar, m_partId, this);
        }
        return;
    }

    m_holes.clear();
    ReadOwnedObjects(ar, m_holes);
    // Set again by PlaceHoles; known now so that a part deleted before its
    // holes are placed still unregisters their ids.
    for (auto& hole : m_holes)
        hole->SetOwner(this);

    m_linkedParts.clear();
    if (HasField(ar, 4))
        ReadObjectRefs(ar, m_linkedParts);
    m_master = ar.ReadObjectAs<CPart>();

    if (HasField(ar, 7))
        ar >> m_colour;
    else
    {
        float rgba[4];
        ar >> rgba[0] >> rgba[1] >> rgba[2] >> rgba[3];
        m_colour =
            ChannelFromFloat(rgba[0]) + ChannelFromFloat(rgba[1]) * 256 + ChannelFromFloat(rgba[2]) * 65536;
    }
    ar.Read(m_matrix, sizeof(m_matrix));
    // The placement reaches the camera's pivot and every drawing: a number
    // that is not finite, or beyond any model's reach, would blank the view.
    if ((ar.IsFileArchive() || ar.IsClipboardForm()) && !IsBoundedMatrix(m_matrix, kMaxPlacementMagnitude))
        ar.Fail(CArchiveException::generic, "A part placed by a number that is not finite or too large");
    ForgetPlacedBounds(this);
    m_model = ar.ReadObjectAs<CModel>();
    m_block = ar.ReadObjectAs<CBlock>();
    ar >> m_attachmentMode;
    m_secondColour = kNoColour;
    m_thirdColour = kNoColour;
    if (HasField(ar, 3))
        ar >> m_secondColour;
    if (HasField(ar, 21))
        ar >> m_thirdColour;
    if (HasField(ar, 5))
        ar >> m_shade;
    else
        m_shade = DrawShade();

    if (ar.IsFileArchive() || ar.IsClipboardForm())
    {
        if (ar.IsClipboardForm())
            ar >> m_rememberedSelection;
        // Display lists belong to the context that compiled them; a part read
        // from a file or the clipboard has none and takes an id of its model.
        std::memset(m_displayLists, 0, sizeof(m_displayLists));
        m_partId = m_model ? m_model->RegisterObject(this) : 0;
        return;
    }
    // An undo snapshot: the model restores its id map itself.
    LoadListIds(ar);
    CModel::LoadOwnId(ar, m_partId, this);
    // A list freed since the snapshot was taken may be another's by now.
    CDisplayListRegistry::KeepRestoredLists(m_displayLists, kDisplayListCount, m_partId);
}

// Memory records keep only the lists a part has (most slots are empty): a
// count, then each slot with its id.
namespace
{
thread_local CPart::CListsNamed* t_listsNamed = nullptr;
}

CPart::CListsNamed::CListsNamed(const CArchive& ar, std::vector<uint32_t>& lists)
    : m_ar(ar), m_lists(lists), m_previous(t_listsNamed)
{
    t_listsNamed = this;
}

CPart::CListsNamed::~CListsNamed()
{
    t_listsNamed = m_previous;
}

void CPart::StoreListIds(CArchive& ar) const
{
    uint8_t count = 0;
    for (const int32_t list : m_displayLists)
        count += list != 0 ? 1 : 0;
    ar << count;
    CListsNamed* named = t_listsNamed && &t_listsNamed->m_ar == &ar ? t_listsNamed : nullptr;
    for (int i = 0; i < kDisplayListCount; ++i)
        if (m_displayLists[i] != 0)
        {
            ar << uint8_t(i) << m_displayLists[i];
            if (named)
                named->m_lists.push_back(uint32_t(m_displayLists[i]));
        }
}

void CPart::LoadListIds(CArchive& ar)
{
    std::memset(m_displayLists, 0, sizeof(m_displayLists));
    uint8_t count = 0;
    ar >> count;
    for (uint8_t i = 0; i < count; ++i)
    {
        uint8_t slot = 0;
        int32_t list = 0;
        ar >> slot >> list;
        if (slot >= kDisplayListCount)
            ar.Fail(CArchiveException::badIndex, "A display-list slot outside the part's table");
        m_displayLists[slot] = list;
    }
}

// ---- ids and queries ----

CPart* CPart::GetMasterOrSelf()
{
    return m_master ? m_master : this;
}

CPart* CPart::GetControllingPart()
{
    return m_attachmentMode != kFree ? GetMasterOrSelf() : this;
}

int CPart::IsSlaved()
{
    return m_master && m_attachmentMode == kSlave ? 1 : 0;
}

namespace
{
// The parts whose questions to their masters are running now; a few deep at
// most. Only the user-interface thread asks, but each thread keeps its own.
thread_local std::vector<const CPart*> t_askedParts;
} // namespace

CMasterWalk::CMasterWalk(const CPart* part)
{
    if (std::find(t_askedParts.begin(), t_askedParts.end(), part) != t_askedParts.end())
        return;
    t_askedParts.push_back(part);
    m_entered = true;
}

CMasterWalk::~CMasterWalk()
{
    if (m_entered)
        t_askedParts.pop_back();
}

float CPart::GetShade()
{
    const CMasterWalk walk(this);
    if (m_master && m_master != this && !walk.Looped())
        return m_master->GetShade();
    return m_shade;
}

int CPart::GetMasterCatalogueIndex()
{
    return GetMasterOrSelf()->GetCatalogueIndex();
}

std::u16string CPart::GetDescription()
{
    return GetCatalogueText(GetCatalogueIndex(), 1);
}

std::u16string CPart::GetBlockName() const
{
    return m_block ? m_block->GetName() : std::u16string();
}

CHole* CPart::GetHole(int index)
{
    if (index < 0 || size_t(index) >= m_holes.size())
        throw std::invalid_argument("hole index outside the part's hole list");
    return m_holes[size_t(index)].get();
}

void CPart::AddHoles(int count)
{
    for (int i = 0; i < count; ++i)
        CPart::AttachToHole(new CHole, 0);
}

CHole* CPart::GetGrubScrewHole()
{
    return m_holes.empty() ? nullptr : m_holes.back().get();
}

int CPart::GetSelectorColourChannel()
{
    const int red = m_colour & 0xFF;
    const int green = (m_colour >> 8) & 0xFF;
    const int blue = (m_colour >> 16) & 0xFF;
    if (green < red)
        return blue < green ? 2 : 1;
    return blue < red ? 2 : 0;
}

// ---- handles ----

int CPart::OnMouseUp(CView* view, uint32_t flags, int x, int y)
{
    // A Shift-drag slid the unit past its neighbours' limits: its pivot
    // takes the holes it passes now, and the limits count again.
    if (view && view->GetShiftDrag())
    {
        if (CUnit* unit = view->GetCurrentUnit())
            if (CPart* pivot = unit->GetPivot())
            {
                CModel* model = view->GetModel();
                pivot->Unhook(model);
                pivot->Hook(model);
            }
        view->SetShiftDrag(false);
    }
    return CSelectorOwner::OnMouseUp(view, flags, x, y);
}

// ---- hiding, transparency ----

void CPart::SetHidden(CView* view, int hidden)
{
    if (view)
        view->GetRenderState().SetHiddenPart(this, hidden);
}

int CPart::IsHidden(const CRenderState* state)
{
    if (!state)
        return 0;
    if (state->IsPartHidden(this))
        return 1;
    return m_block && !m_block->IsVisible(*state) ? 1 : 0;
}

void CPart::HideIfSelectionIs(int selected, CView* view)
{
    if (!view)
        return;
    const CRenderState& state = view->GetRenderState();
    if ((IsSelected(&state) != 0) == (selected != 0) && !IsHidden(&state))
    {
        SetHidden(view, 1);
        Select(view, 0);
    }
}

int CPart::RememberSelection(CView* view)
{
    m_rememberedSelection = IsSelected(StateOf(view));
    return m_rememberedSelection;
}

// ---- blocks ----

int CPart::SetBlock(CBlock* block)
{
    if (block == m_block)
        return 0;
    m_block = block;
    return 1;
}

void CPart::ReplaceBlock(CBlock* oldBlock, CBlock* newBlock)
{
    if (m_block == oldBlock)
        m_block = newBlock;
}

// ---- model membership and removal ----

void CPart::AddToModel(CModel* model)
{
    model->AddToPartList(this);
    model->AddToRedrawList(this);
    AddGrubScrew(model);
}

int CPart::Detach(CView* view, CModel* model, int keepScrews)
{
    if (!CanDelete())
        return 0;
    if (view && IsSelected(&view->GetRenderState()))
        Select(view, 0);
    if (!model)
        model = m_model;
    for (const auto& hole : m_holes)
        if (!hole->IsFree())
            hole->DetachFromOccupant(view, model, keepScrews);
    if (m_master)
        m_master->OnSlaveRemoved(this, view, model, keepScrews);
    if (model)
        model->RemovePart(this);
    return 1;
}

int CPart::Remove(CView* view, CModel* model, int keepScrews)
{
    if (!model)
        model = m_model;
    // Only what the model's list owned is deleted here; a part held by
    // another owner (a sub-part) is deleted by that owner.
    const bool ownedByList = model && model->IsInPartList(this);
    if (!Detach(view, model, keepScrews))
        return 0;
    if (view && view->GetDocument())
        view->GetDocument()->UpdateAllViews(nullptr, CDocumentLink::kHintPartDeleted, this);
    if (ownedByList)
        delete this;
    return 1;
}

int CPart::Delete(CView* view, CModel* model)
{
    return Remove(view, model, 0);
}

int CPart::SafeDelete(CModel* model)
{
    if (m_rememberedSelection)
        return 0;
    try
    {
        return Delete(nullptr, model);
    }
    catch (...)
    {
        return 0;
    }
}

// ---- colours ----

void CPart::SetColour(int32_t colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    Invalidate();
}

void CPart::SetSecondColour(int32_t colour)
{
    if (colour == m_secondColour)
        return;
    m_secondColour = colour;
    Invalidate();
}

int32_t CPart::GetDefaultColour(CModel* model)
{
    return model->GetPartColour(GetCatalogueIndex());
}

void CPart::TakeModelDefaults(CModel* model)
{
    SetColour(model->GetPartColour(GetCatalogueIndex()));
    if (HasBoss())
        SetSecondColour(model->GetPartColour(GetSecondColourKey()));
}

void CPart::ResetColours(CModel* model)
{
    SetColour(GetDefaultColour(model));
    if (HasBoss())
        SetSecondColour(model->GetPartColour(GetSecondColourKey()));
    const int32_t third = model->GetPartColour(GetThirdColourKey());
    if (third != m_thirdColour)
    {
        m_thirdColour = third;
        Invalidate();
    }
}

int CPart::StoreColours(CModel*, CColourMap& colours, int first)
{
    const int index = GetCatalogueIndex();
    bool firstOfType = false;
    if (colours.empty() || first)
    {
        colours[index] = m_colour;
        firstOfType = true;
    }
    else if (auto it = colours.find(index); it != colours.end())
    {
        if (it->second != m_colour)
            it->second = kNoColour;
    }
    else
    {
        // A part of a type not met yet: several catalogue types share no colour.
        for (const auto& [key, value] : colours)
            if (CModel::IsCataloguePart(key))
            {
                colours.clear();
                colours[-1] = -1;
                break;
            }
        return 0;
    }

    if (HasBoss())
    {
        if (firstOfType)
            colours[index + 1] = m_secondColour;
        else if (auto it = colours.find(index + 1); it != colours.end() && it->second != m_secondColour)
            it->second = kNoColour;
    }
    if (HasThirdColour())
    {
        const int key = GetThirdColourKey();
        auto it = colours.find(key);
        if (it == colours.end())
        {
            colours[key] = m_thirdColour;
            return 1;
        }
        if (it->second != m_thirdColour)
            it->second = kNoColour;
    }
    return 1;
}

void CPart::ApplyColours(const CColourMap& colours, CModel*)
{
    const int index = GetCatalogueIndex();
    auto all = colours.find(-1);
    if (all != colours.end() && all->second != kNoColour && CModel::IsCataloguePart(index))
        SetColour(all->second);
    else if (auto it = colours.find(index); it != colours.end())
    {
        if (it->second != kNoColour)
            SetColour(it->second);
        if (HasBoss())
            if (auto second = colours.find(GetSecondColourKey());
                second != colours.end() && second->second != kNoColour)
                SetSecondColour(second->second);
    }
    if (HasThirdColour())
        if (auto third = colours.find(GetThirdColourKey());
            third != colours.end() && third->second != kNoColour && third->second != m_thirdColour)
        {
            m_thirdColour = third->second;
            Invalidate();
        }
}

void CPart::MarkUsedColours(CModel*, CColourSet& colours)
{
    colours.insert(m_colour);
    if (HasBoss())
        colours.insert(m_secondColour);
    if (HasThirdColour())
        colours.insert(m_thirdColour);
}

int32_t CPart::GetColour(bool trueColour) const
{
    return int32_t(FillZeroChannels(trueColour, uint32_t(m_colour)));
}

int32_t CPart::GetSecondDisplayColour(bool trueColour)
{
    return int32_t(FillZeroChannels(trueColour, uint32_t(m_secondColour)));
}

const float* CPart::GetThirdColour(bool trueColour)
{
    static float colour[4];
    ColourToFloats(colour, FillZeroChannels(trueColour, uint32_t(m_thirdColour)));
    colour[3] = 1.0f;
    return colour;
}

// ---- command enabling ----

void CPart::OnUpdateCopyBending(CCmdUI* ui)
{
    ui->Enable(false);
}

void CPart::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(false);
}

void CPart::OnUpdateAddWasher(CCmdUI* ui)
{
    ui->Enable(false);
}

void CPart::OnUpdateAddBend(CCmdUI* ui)
{
    ui->Enable(false);
}

int CPart::OnUpdateHook(CCmdUI* ui)
{
    ui->Enable(false);
    return 0;
}

int CPart::OnUpdateScrewOnly(CCmdUI* ui)
{
    ui->Enable(false);
    return 0;
}

int CPart::OnUpdateTighten(CCmdUI* ui)
{
    ui->Enable(false);
    return 0;
}

void CPart::OnUpdateAddNut(CCmdUI* ui)
{
    ui->Enable(false);
}

void CPart::OnUpdateEditBending(CCmdUI* ui)
{
    ui->Enable(false);
}

void CPart::OnUpdateTransparentCheck(CView* view, CCmdUI* ui)
{
    ui->SetCheck(IsMarkedTransparent(StateOf(view), 0));
}

void CPart::OnUpdateResetBending(CCmdUI* ui)
{
    ui->Enable(false);
}

void CPart::OnUpdateFlatten(CCmdUI* ui)
{
    ui->Enable(false);
}

void CPart::OnUpdateBendableOnly(CCmdUI* ui)
{
    ui->Enable(false);
}

int CPart::OnUpdateSelectHookedParts(CView*, CCmdUI* ui)
{
    ui->Enable(false);
    return 0;
}
