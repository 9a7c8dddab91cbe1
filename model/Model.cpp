#include "model/Model.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/PartsAhead.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "platform/ArchiveCollections.h"
#include "platform/ProfileTable.h"
#include "platform/Services.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

TV_IMPLEMENT_SERIAL(CModel, CObject, kVersionableSchema)

bool g_modelBarDirty = false;
bool g_partsBarDirty = false;
bool g_motionBarDirty = false;

namespace
{

// A count read from a file reserves room for no more parts than this.
constexpr uint32_t kMaxReservedParts = 1u << 20;

// Models that exist now. A failed read deletes the objects it made newest
// first, so a part may outlive a model that its record named.
std::unordered_set<const CModel*>& LiveModels()
{
    static std::unordered_set<const CModel*> models;
    return models;
}

bool HasField(const CArchive& ar, int32_t version)
{
    return !ar.IsFileArchive() || ar.GetFileVersion() >= version;
}

// Catalogue keys in the order a map of them keeps, each with the last index
// that has it, made once: every save and undo step stores the colour table
// keyed so, and building the map each time costs thousands of allocations.
struct SKeyedIndex
{
    std::u16string key;
    int index;
};

std::vector<SKeyedIndex> KeysInOrder(bool partsOnly)
{
    std::map<std::u16string, int> byKey;
    for (int i = 0; i < kCatalogueSize; ++i)
        if (!partsOnly || CModel::IsCataloguePart(i))
            byKey[GetCatalogueText(i, 5)] = i;
    std::vector<SKeyedIndex> keys;
    keys.reserve(byKey.size());
    for (auto& [key, index] : byKey)
        keys.push_back({key, index});
    return keys;
}

// The table stored as a string map of catalogue keys to decimal values, in
// the bytes WriteStringMap gives it.
void WriteKeyedTable(CArchive& ar, const std::vector<SKeyedIndex>& keys, const CModel::CIndexTable& values)
{
    ar.WriteCount(uint32_t(keys.size()));
    for (const SKeyedIndex& entry : keys)
    {
        ar.WriteString(entry.key);
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, values[size_t(entry.index)]).ptr;
        char16_t wide[16];
        const auto length = size_t(end - digits);
        std::copy(digits, end, wide);
        ar.WriteString(std::u16string_view(wide, length));
    }
}

// A decimal number as stored texts hold it: leading blanks, a sign, digits up
// to the first other character; 0 when there are none, clamped to 32 bits.
int32_t ParseDecimal(std::u16string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
    {
        value = value * 10 + (text[i] - u'0');
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            break;
    }
    if (negative)
        value = -value;
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

const void* Address(const CSelectableObject* object)
{
    return object;
}

} // namespace

// The ids that the records of parts and holes carry back, while one model's
// memory record is written or read through one archive. Scopes nest (the
// innermost answers); the records of any other archive are not noted.
struct CModel::SOwnIds
{
    SOwnIds(const CArchive& archive, const CModel& owner) : ar(archive), model(owner), previous(s_ownIds)
    {
        s_ownIds = this;
    }
    ~SOwnIds() { Close(); }
    SOwnIds(const SOwnIds&) = delete;
    SOwnIds& operator=(const SOwnIds&) = delete;
    // The table is written or read outside the scope: the objects that only
    // it holds in full are entered from it.
    void Close()
    {
        if (!open)
            return;
        open = false;
        s_ownIds = previous;
    }
    // Whether the bit table has room for the id.
    bool Covers(int32_t id) const { return id >= 0 && uint64_t(uint32_t(id)) < marked.size() * 64; }
    bool Marked(int32_t id) const
    {
        return Covers(id) && (marked[size_t(uint32_t(id) / 64)] >> (uint32_t(id) % 64) & 1) != 0;
    }
    // An object's record is written once; a record written twice all the
    // same is counted once, so that the count tells whether every id came.
    void Mark(int32_t id)
    {
        uint64_t& word = marked[size_t(uint32_t(id) / 64)];
        const uint64_t bit = uint64_t(1) << (uint32_t(id) % 64);
        if ((word & bit) == 0)
        {
            word |= bit;
            ++noted;
        }
    }

    const CArchive& ar;
    const CModel& model;
    SOwnIds* previous;
    bool open = true;
    // Storing: one bit per id below the model's next id, set for each id
    // that a record carries; none while the ids lie too far apart for it
    // (every record is then left to the table).
    std::vector<uint64_t> marked;
    size_t noted = 0;
    // Storing, beside the bits: the object the model keeps under each id, or
    // none. Read off the id map in one walk over its slots before the
    // records are written, so that a record asks an array near in the cache
    // instead of the map's slots, long out of it by then.
    std::vector<const CSelectableObject*> holders;
    // Loading: what the records carried, entered once the table is read.
    std::vector<std::pair<int32_t, CSelectableObject*>> restored;
};

thread_local CModel::SOwnIds* CModel::s_ownIds = nullptr;

// ---- life cycle ----

CModel::CModel()
{
    LiveModels().insert(this);
    LoadColourScheme();
}

CModel::CModel(const CIndexTable& colours) : m_colours(colours)
{
    LiveModels().insert(this);
}

CModel::CModel(CDocumentLink* document) : m_document(document)
{
    LiveModels().insert(this);
    m_blocks = std::make_unique<CBlocks>(this);
    SetCurrentBlock(GetFirstBlock());
    m_units = std::make_unique<CUnits>();
    LoadColourScheme();
    m_nutType = CProfileTable::GetInt(EProfileValue::nutType);
    m_boltType = CProfileTable::GetInt(EProfileValue::boltType);
    m_setQuantities.fill(0);
    LoadSet(CProfileTable::GetDefaultSet());
    g_partsBarDirty = true;
    g_motionBarDirty = true;
}

CModel::~CModel()
{
    // While the model is whole: they unregister their ids.
    DeleteDeferred();
    m_redrawList.clear();
    // The whole model goes: its ids and live parts are dropped at once rather
    // than one by one as each object goes, so that nothing is found through
    // them while it is being deleted.
    m_closing = true;
    m_objectIds = {};
    m_liveParts = {};
    // Head to tail.
    while (!m_parts.empty())
    {
        std::unique_ptr<CPart> part = std::move(m_parts.front());
        m_parts.pop_front();
        m_partSet.Erase(part.get());
        part.reset();
    }
    m_motions.DeleteAll();
    m_engagements.DeleteAll();
    m_blocks.reset();
    m_units.reset();
    // Only a document's own model speaks for the user's default kinds:
    // thumbnails, probes, snapshots and clipboard copies do not.
    if (m_document)
    {
        CProfileTable::SetInt(EProfileValue::nutType, m_nutType);
        CProfileTable::SetInt(EProfileValue::boltType, m_boltType);
    }
    LiveModels().erase(this);
}

bool CModel::IsLive(const CModel* model)
{
    return model && LiveModels().count(model) != 0;
}

namespace
{
bool g_clipboardTransfer = false;
} // namespace

bool CModel::IsClipboardTransfer()
{
    return g_clipboardTransfer;
}

CModel::CClipboardTransfer::CClipboardTransfer() : m_previous(g_clipboardTransfer)
{
    g_clipboardTransfer = true;
}

CModel::CClipboardTransfer::~CClipboardTransfer()
{
    g_clipboardTransfer = m_previous;
}

void CModel::ForgetCurrentBend(const CObject* bend)
{
    for (const CModel* model : LiveModels())
        if (model->m_currentBend == bend)
            const_cast<CModel*>(model)->m_currentBend = nullptr;
}

void CModel::ReleaseParts()
{
    for (auto& part : m_parts)
        part->Invalidate();
}

// ---- parts ----

void CModel::AddToPartList(CPart* part)
{
    if (!part || !m_partSet.Insert(part))
        return;
    m_parts.emplace_front(part);
}

bool CModel::RemoveFromPartList(CPart* part)
{
    if (!m_partSet.Erase(part))
        return false;
    for (auto it = m_parts.begin(); it != m_parts.end(); ++it)
        if (it->get() == part)
        {
            it->release();
            m_parts.erase(it);
            return true;
        }
    return false;
}

// ---- object ids ----

static_assert(alignof(CSelectableObject) >= 2, "the id map keeps a flag in the low bit of an object's address");

int32_t CModel::RegisterObject(CSelectableObject* object)
{
    const int32_t id = m_nextId++;
    // What the new object will name is not in a removal batch's record.
    m_removalIndex.built = false;
    // A part asks while it is being built: its own class answers then.
    const SRegistered entry{object, object && object->IsPart() != 0};
    auto [it, inserted] = m_objectIds.try_emplace(id, entry);
    if (!inserted)
    {
        if (it->second.IsPart())
            m_liveParts.Erase(Address(it->second.Object()));
        it->second = entry;
    }
    if (entry.IsPart())
        m_liveParts.Insert(Address(object));
    return id;
}

bool CModel::Holds(int32_t id, const CSelectableObject* object) const
{
    const auto found = m_objectIds.find(id);
    return found != m_objectIds.end() && found->second.Object() == object;
}

CSelectableObject* CModel::FindObject(int32_t id) const
{
    auto it = m_objectIds.find(id);
    return it == m_objectIds.end() ? nullptr : it->second.Object();
}

void CModel::UnregisterObject(int32_t id, const CSelectableObject* object)
{
    if (m_closing)
        return;
    auto it = m_objectIds.find(id);
    if (it == m_objectIds.end() || (object && it->second.Object() != object))
        return;
    if (it->second.IsPart())
        m_liveParts.Erase(Address(it->second.Object()));
    m_objectIds.erase(it);
}

bool CModel::NoteStoredId(const CArchive& ar, int32_t id, const CSelectableObject* object)
{
    SOwnIds* own = s_ownIds;
    if (!own || !own->open || &own->ar != &ar || !object || !own->Covers(id))
        return false;
    if (!own->holders.empty() ? own->holders[size_t(uint32_t(id))] != object : !own->model.Holds(id, object))
        return false;
    own->Mark(id);
    return true;
}

void CModel::StoreOwnId(CArchive& ar, int32_t id, const CSelectableObject* object)
{
    // 0: the model's id table leaves the object to this record.
    ar << id << uint8_t(NoteStoredId(ar, id, object) ? 0 : 1);
}

void CModel::LoadOwnId(CArchive& ar, int32_t& id, CSelectableObject* object)
{
    uint8_t fromTable = 1;
    ar >> id >> fromTable;
    SOwnIds* own = s_ownIds;
    if (fromTable == 0 && own && own->open && &own->ar == &ar && object)
        own->restored.emplace_back(id, object);
}

bool CModel::IsRegisteredObject(const CSelectableObject* object) const
{
    if (!object)
        return false;
    for (const auto& [id, entry] : m_objectIds)
        if (entry.Object() == object)
            return true;
    return false;
}

std::vector<CPart*> CModel::GetRegisteredParts() const
{
    std::vector<CPart*> parts;
    parts.reserve(m_liveParts.Size());
    for (const auto& [id, entry] : m_objectIds)
        if (entry.IsPart())
            parts.push_back(static_cast<CPart*>(entry.Object()));
    return parts;
}

// ---- holes, blocks, bend ----

void CModel::BuildHoles()
{
    if (m_holesBuilt)
        return;
    CPartsAhead ahead(m_parts, false);
    for (auto& part : m_parts)
    {
        ahead.Next();
        part->PlaceHoles();
    }
    m_holesBuilt = true;
}

void CModel::SetCurrentBlock(CBlock* block)
{
    m_currentBlock = block;
    g_modelBarDirty = true;
}

CBlock* CModel::GetFirstBlock() const
{
    return m_blocks ? m_blocks->GetFirst() : nullptr;
}

size_t CModel::GetBlockCount() const
{
    return m_blocks ? m_blocks->GetCount() : 0;
}

bool CModel::HasBlock(const CBlock* block) const
{
    return m_blocks && m_blocks->Contains(block);
}

bool CModel::IsBlockUnused(const CBlock* block) const
{
    for (const auto& part : m_parts)
        if (part->GetBlock() == block)
            return false;
    return true;
}

void CModel::ShowOnlyCurrentBlock(CView* view)
{
    if (view && m_blocks)
        m_blocks->ShowOnly(view->GetRenderState(), m_currentBlock);
}

void CModel::ShowAllBlocks(CView* view)
{
    if (m_blocks)
        m_blocks->ShowAll(view);
}

bool CModel::IsValidPart(const CPart* part) const
{
    // A part's registered address is the address of its CPart: the bases of
    // a part form a single chain that starts at the object's first byte.
    if (!part || !m_liveParts.Contains(static_cast<const void*>(part)))
        return false;
    CPart* mutablePart = const_cast<CPart*>(part);
    if (!mutablePart->IsPart() || mutablePart->GetModel() != this)
        return false;
    const CPart* controlling = mutablePart->GetControllingPart();
    return controlling && m_partSet.Contains(controlling) && controlling->GetModel() == this;
}

bool CModel::IsBallPositionFree(CPart* part) const
{
    float wanted[16];
    part->GetMatrix(wanted);
    for (const auto& other : m_parts)
    {
        if (other->GetCatalogueIndex() != kBall)
            continue;
        float matrix[16];
        other->GetMatrix(matrix);
        if (MatricesEqual(matrix, wanted))
            return false;
    }
    return true;
}

CUnit* CModel::NewUnit(std::u16string_view name)
{
    return m_units ? m_units->NewUnit(name) : nullptr;
}

CUnit* CModel::FindUnit(std::u16string_view name) const
{
    return m_units ? m_units->Find(name) : nullptr;
}

bool CModel::RenameUnit(CUnit* unit, std::u16string_view name)
{
    return m_units && m_units->Rename(unit, name);
}

std::unique_ptr<CUnit> CModel::DeleteUnit(CUnit* unit)
{
    std::unique_ptr<CUnit> removed = m_units ? m_units->RemoveUnit(unit) : nullptr;
    m_motions.RemoveMotionsOfUnit(unit);
    return removed;
}

double CModel::GetMotionTransfer(CView* view, CPart* driver, CUnit* sourceUnit, CPart* driven,
                                 CUnit* drivenUnit, int kind, int* outKind)
{
    return m_engagements.TransferMotion(view, driver, sourceUnit, driven, drivenUnit, kind, outKind);
}

bool CModel::OnTimer(CView* view)
{
    return m_motions.Tick(view, m_units.get());
}

bool CModel::Engage(CView* view, const CEngagementEditor& editor)
{
    CPart* first = GetFirstSelected(view);
    CPart* second = GetFirstSelected(view, true);
    return first && second && m_engagements.EditEngagement(view, first, second, editor);
}

// ---- colours and part set ----

int32_t CModel::GetPartColour(int index, bool fromCatalogue) const
{
    if (index < 0 || index >= kCatalogueSize)
        throw std::invalid_argument("catalogue index outside the catalogue");
    return fromCatalogue ? int32_t(GetCatalogueColour(index)) : m_colours[size_t(index)];
}

void CModel::LoadColourScheme()
{
    IProfile* profile = Services().profile;
    const int scheme = CProfileTable::GetDefaultScheme();
    const std::u16string section =
        scheme >= 0 ? CProfileTable::SubKey(kSchemesSection, scheme) : std::u16string();
    for (int i = 0; i < kCatalogueSize; ++i)
    {
        const int32_t catalogue = int32_t(GetCatalogueColour(i));
        m_colours[size_t(i)] =
            scheme < 0 ? catalogue : profile->GetInt(section, GetCatalogueText(i, 5), catalogue);
    }
}

void CModel::LoadSet(int set)
{
    if (set < 0)
    {
        m_allParts = true;
        return;
    }
    IProfile* profile = Services().profile;
    const std::u16string section = CProfileTable::SubKey(kSetsSection, set);
    for (int i = 0; i < kCatalogueSize; ++i)
        if (IsCataloguePart(i))
            m_setQuantities[size_t(i)] = profile->GetInt(section, GetCatalogueText(i, 5), 0);
    m_allParts = false;
}

void CModel::SetQuantities(const CIndexTable& quantities, bool allParts)
{
    m_setQuantities = quantities;
    m_allParts = allParts;
}

bool CModel::IsPartAvailable(int index) const
{
    if (m_allParts)
        return true;
    return index >= 0 && index < kCatalogueSize && m_setQuantities[size_t(index)] != 0;
}

// ---- record ----

void CModel::Serialize(CArchive& ar)
{
    const bool runTimeData = ar.GetForm() == CArchive::Form::memory;
    if (ar.IsStoring())
    {
        SOwnIds own(ar, *this);
        // The bits of ids from a counter; ids far apart are all left to the table.
        if (runTimeData && m_nextId > 0 && uint64_t(m_nextId) <= 64 * uint64_t(m_objectIds.size()) + 65536)
        {
            own.marked.assign((size_t(m_nextId) + 63) / 64, 0);
            // An array of a word per id only while the ids lie close: the
            // map is asked instead where most ids below the next are gone.
            if (uint64_t(m_nextId) <= 4 * uint64_t(m_objectIds.size()) + 65536)
            {
                own.holders.assign(own.marked.size() * 64, nullptr);
                for (const auto& [id, entry] : m_objectIds)
                    if (own.Covers(id))
                        own.holders[size_t(uint32_t(id))] = entry.Object();
            }
        }
        ar.WriteCount(uint32_t(m_parts.size()));
        CPartsAhead ahead(m_parts, runTimeData);
        for (const auto& part : m_parts)
        {
            ahead.Next();
            ar.WriteObject(part.get());
        }
        ar.WriteObject(m_blocks.get());
        ar.WriteObject(m_units.get());
        ar << m_nutType << m_boltType;
        SerializeColours(ar);
        SerializeSet(ar);
        if (runTimeData)
        {
            ar.WriteObject(m_currentBend);
            ar.WriteObject(m_currentBlock);
            ar << m_nextId;
        }
        m_engagements.Serialize(ar);
        m_motions.Serialize(ar);
        own.Close();
        if (runTimeData)
            SerializeObjectIds(ar, own);
        return;
    }

    SOwnIds own(ar, *this);
    if (!runTimeData)
        own.Close();

    const uint32_t partCount = ar.ReadCount();
    // Each part and its few holes take an id as they are read and placed:
    // room for them at once, so that the id map is not rebuilt as it grows.
    // The sets of the parts listed and registered take them all as well.
    if (ar.IsFileArchive() || ar.IsClipboardForm())
    {
        const size_t reserved = std::min(partCount, kMaxReservedParts);
        m_objectIds.reserve(m_objectIds.size() + reserved * 6);
        m_liveParts.Reserve(m_liveParts.Size() + reserved);
        m_partSet.Reserve(m_partSet.Size() + reserved);
    }
    for (uint32_t i = 0; i < partCount; ++i)
    {
        std::unique_ptr<CPart> part(ar.ReadOwnedAs<CPart>());
        if (!part)
            ar.Fail(CArchiveException::badIndex, "An empty entry in the model's parts");
        if (!m_partSet.Insert(part.get()))
            ar.Fail(CArchiveException::generic, "A part stored twice in the model's parts");
        m_parts.push_back(std::move(part));
    }
    m_blocks.reset(ar.ReadOwnedAs<CBlocks>());
    m_units.reset(ar.ReadOwnedAs<CUnits>());
    if (!m_units)
        m_units = std::make_unique<CUnits>();
    if (HasField(ar, 10))
        ar >> m_nutType >> m_boltType;
    SerializeColours(ar);
    SerializeSet(ar);

    EnsureBlocks();
    m_holesBuilt = false;
    SetCurrentBlock(GetFirstBlock());
    if (runTimeData)
    {
        const CRuntimeClass* bendClass = CClassRegistry::Instance().Find("CBend");
        m_currentBend = ar.ReadObject(bendClass ? bendClass : CObject::GetThisClass());
        CBlock* current = ar.ReadObjectAs<CBlock>();
        if (current && !HasBlock(current))
            ar.Fail(CArchiveException::badIndex, "The current block is not one of the model's blocks");
        SetCurrentBlock(current);
        ar >> m_nextId;
    }
    if (HasField(ar, 15))
        m_engagements.Serialize(ar);
    if (HasField(ar, 17))
        m_motions.Serialize(ar);
    if (ar.IsFileArchive())
        FixUpAfterLoad();
    // Prunes the holes' occupants of a file or a pasted model as it checks.
    CheckReferencesAfterLoad(ar);
    own.Close();
    if (runTimeData)
        SerializeObjectIds(ar, own);
}

void CModel::SerializeColours(CArchive& ar)
{
    if (ar.IsStoring())
    {
        static const std::vector<SKeyedIndex> keys = KeysInOrder(false);
        WriteKeyedTable(ar, keys, m_colours);
        return;
    }
    if (HasField(ar, 9))
    {
        // Indexes whose key is missing keep the colours they have.
        ReadStringPairs(ar,
                        [this](std::u16string_view key, std::u16string_view value)
                        {
                            const int index = FindCatalogueIndexByKey(key);
                            if (index >= 0)
                                m_colours[size_t(index)] = ParseDecimal(value);
                        });
    }
    else if (HasField(ar, 2))
    {
        const uint32_t count = ar.ReadCount(4);
        if (count > uint32_t(kOldCatalogueSize))
            ar.Fail(CArchiveException::badCount, "An old colour table longer than the old catalogue");
        for (uint32_t i = 0; i < count; ++i)
        {
            uint32_t colour = 0;
            ar >> colour;
            m_colours[size_t(g_oldCatalogueIndex[i])] = int32_t(colour);
        }
    }
}

void CModel::SerializeSet(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << int32_t(m_allParts ? 1 : 0);
        if (m_allParts)
            return;
        static const std::vector<SKeyedIndex> keys = KeysInOrder(true);
        WriteKeyedTable(ar, keys, m_setQuantities);
        return;
    }
    if (!HasField(ar, 11))
    {
        m_allParts = true;
        return;
    }
    int32_t allParts = 1;
    ar >> allParts;
    m_allParts = allParts != 0;
    if (m_allParts)
        return;
    m_setQuantities.fill(0);
    ReadStringPairs(ar,
                    [this](std::u16string_view key, std::u16string_view value)
                    {
                        const int index = FindCatalogueIndexByKey(key);
                        if (index >= 0 && IsCataloguePart(index))
                            m_setQuantities[size_t(index)] = ParseDecimal(value);
                    });
}

void CModel::SerializeObjectIds(CArchive& ar, const SOwnIds& own)
{
    // Keys are full 32-bit ids: undo snapshots never leave the program, and a
    // 16-bit key would mix up objects once more than 65,536 were registered.
    // Only the objects whose own records did not carry their ids back are
    // listed, in the order of their ids.
    if (ar.IsStoring())
    {
        if (own.noted == m_objectIds.size())
        {
            ar.WriteCount(0);
            return;
        }
        std::vector<std::pair<int32_t, const CSelectableObject*>> listed;
        listed.reserve(m_objectIds.size() - own.noted);
        for (const auto& [id, entry] : m_objectIds)
            if (!own.Marked(id))
                listed.emplace_back(id, entry.Object());
        std::sort(listed.begin(), listed.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        ar.WriteCount(uint32_t(listed.size()));
        for (const auto& [id, object] : listed)
        {
            ar << id;
            ar.WriteObject(object);
        }
        return;
    }
    m_objectIds.clear();
    m_liveParts.Clear();
    const uint32_t count = ar.ReadCount(6);
    m_objectIds.reserve(own.restored.size() + count);
    const auto enter = [this](int32_t id, CSelectableObject* object)
    {
        const bool isPart = object->IsPart() != 0;
        m_objectIds[id] = SRegistered{object, isPart};
        if (isPart)
            m_liveParts.Insert(Address(object));
    };
    for (const auto& [id, object] : own.restored)
        enter(id, object);
    for (uint32_t i = 0; i < count; ++i)
    {
        int32_t id = 0;
        ar >> id;
        if (CSelectableObject* object = ar.ReadObjectAs<CSelectableObject>())
            enter(id, object);
    }
}

void CModel::EnsureBlocks()
{
    if (!m_blocks)
        m_blocks = std::make_unique<CBlocks>(this);
    else if (m_blocks->GetCount() == 0)
        m_blocks->FindOrCreate(CBlocks::kDefaultName);
    m_blocks->SetModel(this);
    CBlock* first = m_blocks->GetFirst();
    for (auto& part : m_parts)
        if (!part->GetBlock())
            part->SetBlock(first);
}

void CModel::FixUpAfterLoad()
{
    // Entries that name another model (or none) go. What still refers to them
    // lets go first, so that nothing is left pointing at a deleted part.
    std::vector<std::unique_ptr<CPart>> foreign;
    for (auto it = m_parts.begin(); it != m_parts.end();)
    {
        if ((*it)->GetModel() == this)
        {
            ++it;
            continue;
        }
        m_partSet.Erase(it->get());
        foreign.push_back(std::move(*it));
        it = m_parts.erase(it);
    }
    {
        std::vector<CPart*> dropped;
        dropped.reserve(foreign.size());
        for (const auto& gone : foreign)
            dropped.push_back(gone.get());
        UnhookParts(dropped);
    }
    // Units, engagements and motion rows that name what the model does not
    // own (a dropped part, a part only the file's other records hold, a unit
    // not among the model's) go; the dropped parts are still there, so
    // nothing is read through a stale pointer.
    // Only units and engagements ask whether a part is the model's.
    const bool asked = (m_units && m_units->GetCount() != 0) || m_engagements.GetCount() != 0;
    const CPointerSet<CPart> owned = asked ? CollectOwnedParts() : CPointerSet<CPart>();
    const auto isOwned = [&owned](const CPart* part) { return owned.Contains(part); };
    std::vector<std::unique_ptr<CUnit>> droppedUnits;
    if (m_units)
        droppedUnits = m_units->TakeUnitsReferringOutside(isOwned);
    m_engagements.DropEngagementsReferringOutside(isOwned);
    m_motions.DropMotionsReferringOutside(
        [this](const auto* object)
        {
            const CUnit* unit = dynamic_cast<const CUnit*>(object);
            return unit && m_units && m_units->Contains(unit);
        });
    droppedUnits.clear();
    foreign.clear();
    // The holes and screws that name each other alone are pruned by the
    // check of the references that follows, in the same walk.
}
