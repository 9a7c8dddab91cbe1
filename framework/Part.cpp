#include "framework/Part.h"

#include "framework/CmdUI.h"
#include "framework/DocumentLink.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/Block.h"
#include "model/Catalogue.h"
#include "model/Model.h"
#include "model/PartClassTable.h"
#include "platform/ArchiveCollections.h"
#include "platform/Services.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

TV_IMPLEMENT_SERIAL(CPart, CSelectorOwner, kVersionableSchema)

namespace
{

// Catalogue index of the grub screw that bossed parts carry.
constexpr const char* kGrubScrewClass = "C069a";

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
    // Holes unregister through their owner's model, so they go first, while
    // the part is still whole. A model that is gone already (a failed read
    // deletes what it made, newest first) is not touched.
    const bool modelLives = m_model && CModel::IsLive(m_model);
    if (!modelLives)
        for (auto& hole : m_holes)
            hole->SetOwner(nullptr);
    m_holes.clear();
    if (modelLives)
        m_model->UnregisterObject(m_partId, this);
}

float CPart::DrawShade()
{
    float shade = float(Services().random->Next()) / 32767.0f;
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
        ar << m_attachmentMode << m_secondColour << m_thirdColour << m_shade;
        if (ar.IsClipboardForm())
            ar << m_rememberedSelection;
        else if (!ar.IsFileArchive())
        {
            ar.Write(m_displayLists, sizeof(m_displayLists));
            ar << m_partId;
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
    ar.Read(m_displayLists, sizeof(m_displayLists));
    ar >> m_partId;
}

// ---- display lists ----

void CPart::Invalidate()
{
    for (int32_t& list : m_displayLists)
        if (list != 0)
        {
            glDeleteLists(GLuint(list), 1);
            list = 0;
        }
}

int CPart::GetDisplayList(int drawState)
{
    return drawState >= 0 && drawState < kDisplayListCount ? m_displayLists[drawState] : 0;
}

int CPart::NewDisplayList(int drawState)
{
    if (drawState < 0 || drawState >= kDisplayListCount)
        return 0;
    m_displayLists[drawState] = int32_t(glGenLists(1));
    return m_displayLists[drawState];
}

// ---- ids and queries ----

int CPart::OnPick(CView* view, CModel* model, uint32_t flags, int mode)
{
    return CSelectableObject::OnPick(view, model, flags, mode);
}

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

float CPart::GetShade()
{
    // A chain of masters that loops (only bad data makes one) stops here.
    if (m_master && m_master != this)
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

void CPart::AttachToHole(CHole* hole, int)
{
    // Only a hole made for this part joins its list: the part owns it.
    if (!hole || (hole->GetOwner() && hole->GetOwner() != this))
        return;
    hole->SetOwner(this);
    m_holes.emplace_back(hole);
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

double CPart::AddThickness(double total)
{
    return total + GetThickness();
}

int CPart::GetFixingCount()
{
    int count = 0;
    for (const auto& hole : m_holes)
        hole->CountIfOccupied(count);
    return count;
}

int CPart::CanRotate()
{
    return GetFixingCount() < 2 ? 1 : 0;
}

int CPart::HasOneFixing()
{
    return GetFixingCount() == 1 ? 1 : 0;
}

int CPart::IsLoose()
{
    return GetFixingCount() == 0 ? 1 : 0;
}

CHole* CPart::GetJoiningHole(const CPart* part)
{
    for (const auto& hole : m_holes)
        if (hole->IsOccupiedBy(part))
            return hole.get();
    return nullptr;
}

CHole* CPart::FindHoleOccupiedBy(const CPart* part, int noMaster)
{
    if (m_master && !noMaster)
    {
        CPart* controlling = GetControllingPart();
        if (controlling != this)
            return controlling->FindHoleOccupiedBy(part, 0);
    }
    return GetJoiningHole(part);
}

int CPart::CountHolesOccupiedBy(const CPart* part)
{
    int count = 0;
    for (const auto& hole : m_holes)
        count += hole->IsOccupiedBy(part);
    return count;
}

CHole* CPart::FindConnectedHole(int ownHoles, int any, const CHole* excluded)
{
    if (m_attachmentMode == kSlave && !ownHoles)
    {
        CPart* controlling = GetControllingPart();
        if (controlling != this)
            return controlling->FindConnectedHole(0, any, excluded);
    }
    if (!any && !excluded && GetFixingCount() != 1)
        return nullptr;
    auto matches = [excluded](const std::unique_ptr<CHole>& hole)
    { return !hole->IsFree() && hole.get() != excluded; };
    if (GetControllingPart() == this)
    {
        for (auto it = m_holes.begin(); it != m_holes.end(); ++it)
            if (matches(*it))
                return it->get();
    }
    else
    {
        for (auto it = m_holes.rbegin(); it != m_holes.rend(); ++it)
            if (matches(*it))
                return it->get();
    }
    return nullptr;
}

int CPart::GetPivotHole(CHole*& out)
{
    out = FindConnectedHole(0, 0, nullptr);
    return GetFixingCount() < 2 ? 1 : 0;
}

int CPart::QueryPivotHole(CHole*& out)
{
    return GetPivotHole(out);
}

int CPart::GetRotationPivot(CHole*& out, int)
{
    return GetPivotHole(out);
}

int CPart::CanInvert(CView* view)
{
    if (GetFixingCount() < 2)
        return 1;
    if (!view || !view->GetTemporaryUnit())
        return 0;
    CHole* pivot = view->GetPivotHole();
    if (!pivot || !pivot->GetOccupant())
        return 0;
    return CountHolesOccupiedBy(pivot->GetOccupant()) < 2 ? 1 : 0;
}

void CPart::ThreadPartThroughHoles(CPart* part)
{
    if (!part || part == this)
        return;
    for (const auto& hole : m_holes)
        if (hole->IsVisible() && hole->IsFree())
            part->ThreadThroughHole(hole.get());
}

void CPart::PruneHoleOccupants()
{
    // Holes drop stale occupants once screws keep their through-hole lists.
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

// ---- matrices ----

float* CPart::GetMatrix(float out[16])
{
    std::memcpy(out, m_matrix, sizeof(m_matrix));
    return out;
}

void CPart::CopyMatrix(float out[16])
{
    CPart::GetMatrix(out);
}

void CPart::SetMatrix(const float m[16])
{
    std::memcpy(m_matrix, m, sizeof(m_matrix));
}

void CPart::CaptureMatrix(const CMatrixStack& stack)
{
    stack.Get(m_matrix);
}

void CPart::LoadMatrix()
{
    glLoadMatrixf(m_matrix);
}

int CPart::GetInverseMatrix(float out[16])
{
    return InvertMatrix(m_matrix, out) ? 1 : 0;
}

void CPart::BuildMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                        const CTriplet* rotation)
{
    ComposeMatrix(position, offset, out, rotation);
}

void CPart::ComposeMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                          const CTriplet* rotation)
{
    CMatrixStack stack;
    stack.Translate(float(position.x), float(position.y), float(position.z));
    if (rotation)
    {
        stack.Rotate(float(rotation->x), 1, 0, 0);
        stack.Rotate(float(rotation->y), 0, 1, 0);
        stack.Rotate(float(rotation->z), 0, 0, 1);
    }
    stack.Translate(float(offset.x), float(offset.y), float(offset.z));
    stack.Get(out);
}

int CPart::BuildInverseMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                              const CTriplet* rotation)
{
    float m[16];
    BuildMatrix(position, offset, m, rotation);
    return InvertMatrix(m, out) ? 1 : 0;
}

int CPart::Transform(const float m[16])
{
    MultiplyMatrices(m, m_matrix, m_matrix);
    return 1;
}

void CPart::MoveWith(const float a[16], const float b[16])
{
    float ba[16];
    MultiplyMatrices(b, a, ba);
    MultiplyMatrices(ba, m_matrix, m_matrix);
}

void CPart::TransformBy(const float a[16], const float b[16])
{
    float m[16];
    InvertMatrix(m_matrix, m);
    MultiplyMatrices(m, a, m);
    MultiplyMatrices(m, b, m);
    InvertMatrix(m, m_matrix);
}

void CPart::InitPlacement()
{
    if (CHole* reference = GetReferenceHole())
    {
        float local[16];
        reference->BuildLocalMatrix(local);
        InvertMatrix(local, m_matrix);
    }
    else
        SetIdentityF(m_matrix);
    CPart* controlling = GetControllingPart();
    if (controlling && controlling->HasExtraTransform())
        FollowMaster();
}

void CPart::FollowMaster()
{
    CMatrixStack stack;
    GetControllingPart()->ApplyExtraTransform(stack);
    float extra[16];
    stack.Get(extra);
    float m[16];
    InvertMatrix(m_matrix, m);
    MultiplyMatrices(m, extra, m);
    InvertMatrix(m, m_matrix);
}

void CPart::GetReferenceFrame(CView*, float out[16])
{
    if (CHole* reference = GetReferenceHole())
        reference->GetWorldMatrix(out);
    else
        GetMatrix(out);
    if (HasExtraTransform())
    {
        CMatrixStack stack;
        stack.LoadMatrix(out);
        ApplyExtraTransform(stack);
        stack.Get(out);
    }
}

void CPart::GetInverseReferenceFrame(CView* view, float out[16])
{
    float frame[16];
    GetReferenceFrame(view, frame);
    InvertMatrix(frame, out);
}

void CPart::GetSelectorFrame(CView* view, float out[16])
{
    if (view && view->GetPivotHole())
        view->GetPivotHole()->GetWorldMatrix(out);
    else
        GetReferenceFrame(view, out);
}

void CPart::SaveAnchorFrame(CMatrixStack& stack, CHole* hole, CPart* part)
{
    float m[16];
    if (hole)
    {
        CPart* owner = part ? part : hole->GetOwner();
        if (owner)
            owner->GetMatrix(m);
        else
            SetIdentityF(m);
        stack.LoadMatrix(m);
        float local[16];
        hole->BuildLocalMatrix(local);
        stack.MultMatrix(local);
        return;
    }
    (part ? part : this)->GetMatrix(m);
    stack.LoadMatrix(m);
}

void CPart::RestoreAnchorFrame(CMatrixStack& stack, CHole* hole, CPart* part)
{
    if (hole)
    {
        float inverse[16];
        hole->BuildLocalInverse(inverse, part);
        stack.MultMatrix(inverse);
    }
    float m[16];
    stack.Get(m);
    SetMatrix(m);
}

void CPart::OffsetIntoHole(CMatrixStack& stack, CHole* hole, int direction)
{
    CPart::OffsetToHoleFace(stack, hole, direction);
}

void CPart::OffsetToHoleFace(CMatrixStack& stack, CHole* hole, int direction)
{
    if (!hole)
        return;
    const double half = hole->GetThickness() / 2;
    stack.Translate(0, 0, float(direction ? half : -half));
}

CTriplet& CPart::GetHolePosition(CTriplet& out, CPart* part)
{
    float other[16];
    float relative[16];
    part->GetMatrix(other);
    MultiplyInverse(m_matrix, other, relative);
    GetMatrixPosition(relative, out);
    return out;
}

CTriplet& CPart::GetHoleAxis(CTriplet& out, CPart* part)
{
    float other[16];
    float relative[16];
    part->GetMatrix(other);
    MultiplyInverse(m_matrix, other, relative);
    GetMatrixAngles(relative, out);
    return out;
}

// ---- moving: the placement code fills these in ----

int CPart::FitIntoHole(CPart*, CHole*, CHole*)
{
    return 0;
}

int CPart::Flip(CView*, int)
{
    return 0;
}

int CPart::Rotate(CView*, double, int, CHole*, CPart*)
{
    return 0;
}

int CPart::Translate(CView*, int, float, CHole*, CPart*)
{
    return 0;
}

int CPart::StepAlongScrew(CView*, int)
{
    return 0;
}

double CPart::LimitRotation(CView*, double angle, int, CHole*, CPart*, CPart*)
{
    return angle;
}

int CPart::CollectMovingSet(CUnit*, int, CPart*, CHole*, int)
{
    return 0;
}

int CPart::CollectLinked(CUnit* unit, int flag)
{
    if (IsSlaved())
    {
        CPart* controlling = GetControllingPart();
        if (controlling != this)
            controlling->CollectLinked(unit, flag);
    }
    for (CPart* linked : std::vector<CPart*>(m_linkedParts))
        linked->CollectMovingSet(unit, flag, nullptr, nullptr, 0);
    return 1;
}

int CPart::MovesWith(CPart*)
{
    return 0;
}

int CPart::BeginDrag(CView*)
{
    return 0;
}

int CPart::PivotOn(CView*, CPart*)
{
    return 0;
}

int CPart::InsertIntoFreeHole(CView*, CPart*, int)
{
    return 0;
}

int CPart::AddToUnit(CUnit*)
{
    return 0;
}

int CPart::OnMouseUp(CView* view, uint32_t flags, int x, int y)
{
    return CSelectorOwner::OnMouseUp(view, flags, x, y);
}

void CPart::EnableSelectors(CView* view)
{
    CSelectorOwner::EnableSelectors(view);
}

// ---- links ----

int CPart::Link(CPart* part, int linkBack)
{
    if (!part)
        return 0;
    if (!IsLinked(part))
        m_linkedParts.push_back(part);
    return linkBack ? part->Link(this, 0) : 1;
}

int CPart::IsLinked(const CPart* part)
{
    for (const CPart* linked : m_linkedParts)
        if (linked == part)
            return 1;
    return 0;
}

void CPart::Unlink(CPart* part, int unlinkBack)
{
    std::erase(m_linkedParts, part);
    if (unlinkBack && part)
        part->Unlink(this, 0);
}

void CPart::ReleaseMaster(CPart* part)
{
    if (part && part == m_master)
    {
        // It keeps the place it has now and stops following.
        float m[16];
        GetMatrix(m);
        SetMatrix(m);
        m_master = nullptr;
    }
    std::erase(m_linkedParts, part);
}

// ---- selection, hiding, transparency ----

int CPart::IsSelected(const CRenderState* state)
{
    return state ? state->IsPartSelected(this) : 0;
}

void CPart::Select(CView* view, int mode)
{
    if (!view)
        return;
    view->GetRenderState().SetPartSelected(this, mode);
    if (mode != 0)
        return;
    DeleteSelectors();
    view->DeleteTemporaryUnit();
    view->SetCurrentUnit(nullptr);
    view->SetPivotHole(nullptr);
    view->GetRenderState().m_handleMode = 0;
    view->Invalidate();
}

int CPart::IsSoleUnfixedSelection(CView*)
{
    return 0;
}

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

int CPart::IsMarkedTransparent(const CRenderState* state, int onlyUnselected)
{
    return state ? state->IsPartTransparent(this, onlyUnselected) : 0;
}

void CPart::SetMarkedTransparent(CView* view, int mode)
{
    if (view && IsSelected(&view->GetRenderState()))
        view->GetRenderState().SetPartTransparent(this, mode);
}

int CPart::RememberSelection(CView* view)
{
    m_rememberedSelection = IsSelected(StateOf(view));
    return m_rememberedSelection;
}

void CPart::SelectConnected(CView*, int, int) {}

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

// ---- grub screws ----

int CPart::AddGrubScrew(CModel* model)
{
    if (!model || (!HasBoss() && !NeedsGrubScrew()))
        return 0;
    // Putting the screw into the last hole comes with the screws; until then
    // no hole takes one, so none is made.
    return 0;
}

std::unique_ptr<CPart> CPart::CreateGrubScrew(CModel* model)
{
    if (!model)
        return nullptr;
    const SPartClass* entry = FindPartClassByName(kGrubScrewClass);
    if (!entry || !entry->create)
        return nullptr;
    return std::unique_ptr<CPart>(entry->create(model));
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

int CPart::OnUpdateDelete(CCmdUI* ui)
{
    const int canDelete = CanDelete();
    ui->Enable(canDelete != 0);
    return canDelete;
}

void CPart::OnUpdateRotate(CView* view, CCmdUI* ui)
{
    if (view && view->GetTemporaryUnit())
        ui->Enable(true);
    else if (m_attachmentMode == kFree)
        ui->Enable(CanRotate() != 0);
    else
        ui->Enable(false);
}

void CPart::OnUpdateAddNut(CCmdUI* ui)
{
    ui->Enable(false);
}

void CPart::OnUpdateEditBending(CCmdUI* ui)
{
    ui->Enable(false);
}

void CPart::OnUpdateMove(CView*, CCmdUI* ui)
{
    ui->Enable(true);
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

int CPart::OnUpdateInvert(CView* view, CCmdUI* ui)
{
    const int canInvert = CanInvert(view);
    ui->Enable(canInvert != 0);
    return canInvert;
}

// ---- motion between parts ----

int CPart::CanEngage(CView*, CUnit*, CPart* other, CUnit* otherUnit, int, int*)
{
    return other && otherUnit ? 1 : 0;
}

double CPart::GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                             int* outKind)
{
    if (other == this || !CanEngage(view, ownUnit, other, otherUnit, kind, outKind) || !m_model)
        return 0.0;
    return m_model->GetMotionTransfer(view, this, ownUnit, other, otherUnit, kind, outKind);
}

int CPart::GetAxisOrientationSign(CView*, CUnit*, CPart*, CUnit*, int, int)
{
    return 1;
}

// ---- drawing: the drawing code fills these in ----

int CPart::IsDrawnAsOutline(const CRenderState& state)
{
    if (state.m_viewFlags & CRenderState::kFastDrawing)
        return 1;
    return (state.m_viewFlags & CRenderState::kOutlineTransparent) && IsMarkedTransparent(&state, 0) ? 1 : 0;
}

int CPart::IsDrawnGhosted(const CRenderState& state)
{
    if (state.m_viewFlags & (CRenderState::kFastDrawing | CRenderState::kOutlineTransparent))
        return 0;
    return IsMarkedTransparent(&state, 0);
}

void CPart::TessVertex(const double vertex[3])
{
    glVertex3dv(vertex);
}

int CPart::DrawCached(CRenderState&)
{
    return 0;
}

int CPart::BeginCachedDraw(CRenderState&)
{
    return 0;
}

int CPart::EndDisplayList()
{
    return 0;
}

int CPart::DrawGeometry(CRenderState&)
{
    return 0;
}

void CPart::DrawHoles(CRenderState&) {}

void CPart::ApplyWhiteMaterial(CRenderState&) {}

int CPart::ApplyMainMaterial(CRenderState&)
{
    return 0;
}

int CPart::ApplySecondMaterial(CRenderState&)
{
    return 0;
}

int CPart::ApplyThirdMaterial(CRenderState&)
{
    return 0;
}

int CPart::ApplySideMaterial(CRenderState&)
{
    return 0;
}

int CPart::ApplyOutlineStyle(CRenderState&)
{
    return 0;
}

int CPart::ApplySecondOutlineStyle(CRenderState&)
{
    return 0;
}

void CPart::DrawOutlineBody(CRenderState&, COutline&, CPointArray&, int) {}

void CPart::DrawOutlineFaces(GLUtesselator*, CRenderState&, COutline&, CPointArray&, int) {}

int CPart::DrawMaterialFaces(GLUtesselator*, CRenderState&, COutline&, CPointArray&, int)
{
    return 0;
}

void CPart::DrawOutlineEdges(GLUtesselator*, CRenderState&, COutline&, CPointArray&, int) {}

void CPart::DrawOutlineSides(GLUtesselator*, CRenderState&, COutline&, CPointArray&, int) {}

void CPart::TessellateContour(int, GLUtesselator*, COutline&, CPointArray&) {}

void CPart::DrawDisk(CRenderState&, double, double, int, int, int, int, int) {}

void CPart::DrawBoss(CRenderState&, double, double, double, int, int, int, double, double) {}

void CPart::DrawThread(CRenderState&, double, double, double, int, int, int, int, int, int) {}

void CPart::DrawClippedSegment(double, double, double, double, CRenderState&, double) {}

void CPart::PlaceBossHoles(const CTriplet&, double, double, double, double, int, double, int) {}

void CPart::ShowContextMenu(CView*, int, int) {}
