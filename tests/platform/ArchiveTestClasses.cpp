/*
 * Stores and loads a graph of models, pieces, bolts, slots and labels through CArchive, and builds
 * sample graphs to feed it. Serialize on CModel starts the walk, and the pieces, slots and bolts
 * it reaches lead on to one another through pointers that form cycles. Owning lists and maps keep
 * the objects alive, while the other links only refer to them. MakeSampleModel supplies graphs of
 * growing complexity, StoreModel and LoadModel convert between graph and bytes, and
 * ExerciseArchive checks that loaded input stores the same way twice.
 */
#include "ArchiveTestClasses.h"

#include "platform/ArchiveCollections.h"

namespace archivetest
{

int g_liveObjects = 0;

TV_IMPLEMENT_SERIAL(CPiece, CObject, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CBolt, CPiece, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CSlot, CObject, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CLabel, CObject, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CModel, CObject, kVersionableSchema)
TV_IMPLEMENT_DYNAMIC(CUnstorable, CObject)

void CPiece::Serialize(CArchive& ar)
{
    // The two branches must list the same fields in the same order and with the same types,
    // because nothing written here names a field. A change to one branch needs the matching change
    // in the other.
    if (ar.IsStoring())
    {
        ar.WriteObject(m_model);
        ar << m_id << m_flag << m_length;
        // The sizeof covers all the elements only while m_matrix is an array member; with a
        // pointer it would give the pointer's size.
        ar.Write(m_matrix, sizeof m_matrix);
        WriteObjects(ar, m_slots);
        WriteObjects(ar, m_subPieces);
    }
    else
    {
        m_model = ar.ReadObjectAs<CModel>();
        ar >> m_id >> m_flag >> m_length;
        ar.Read(m_matrix, sizeof m_matrix);
        ReadOwnedObjects(ar, m_slots);
        ReadOwnedObjects(ar, m_subPieces);
    }
}

void CBolt::Serialize(CArchive& ar)
{
    // The base fields come first in both directions, so a bolt's record begins as a piece's does
    // and then adds the grip and threaded slots.
    CPiece::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_grip;
        WriteObjects(ar, m_threaded);
    }
    else
    {
        ar >> m_grip;
        // Slots belong to the m_slots list of their piece, so the bolt takes plain references
        // here. Owning them too would delete each slot twice.
        ReadObjectRefs(ar, m_threaded);
    }
}

void CSlot::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteObject(m_owner);
        ar.WriteObject(m_occupant);
        ar << m_key;
    }
    else
    {
        // Neither link owns its target. Owner and occupant can lead back to this slot, through
        // m_slots and m_threaded, so an owning pointer here would close an ownership cycle.
        m_owner = ar.ReadObjectAs<CPiece>();
        m_occupant = ar.ReadObjectAs<CBolt>();
        ar >> m_key;
    }
}

void CLabel::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_text;
    else
        ar >> m_text;
}

void CModel::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_name << m_version << m_scale;
        WriteObjects(ar, m_pieces);
        WriteObjects(ar, m_spares);
        ar.WriteObject(m_current);
        WriteObjectMap(ar, m_named);
        WriteStringMap(ar, m_texts);
        WriteObjectMap(ar, m_ids);
        WriteObjectMap(ar, m_labels);
    }
    else
    {
        ar >> m_name >> m_version >> m_scale;
        ReadOwnedObjects(ar, m_pieces);
        ReadOwnedObjects(ar, m_spares, CObjectLayout::array);
        m_current = ar.ReadObjectAs<CPiece>();
        // m_named and m_ids point at objects held elsewhere in the graph, so they are read as
        // references. m_labels below owns its values and needs the owning reader.
        ReadObjectRefMap(ar, m_named);
        ReadStringMap(ar, m_texts);
        ReadObjectRefMap(ar, m_ids);
        ReadOwnedObjectMap(ar, m_labels);
    }
}

void RegisterArchiveTestClasses()
{
    CClassRegistry& registry = CClassRegistry::Instance();
    registry.Register(TV_RUNTIME_CLASS(CModel));
    registry.Register(TV_RUNTIME_CLASS(CPiece));
    registry.Register(TV_RUNTIME_CLASS(CBolt));
    registry.Register(TV_RUNTIME_CLASS(CSlot));
    registry.Register(TV_RUNTIME_CLASS(CLabel));
    // This class has only the dynamic macro above, not the serial one, so the registry also holds
    // a class without serial support.
    registry.Register(TV_RUNTIME_CLASS(CUnstorable));
}

namespace
{

// Builds a piece or bolt with values derived from its id, hands it to the given list and returns a
// plain pointer. That pointer stays valid when the list grows, since the vector moves only the
// unique_ptr and not the object.
template <class T>
T* AddPiece(CModel& model, std::vector<std::unique_ptr<CPiece>>& list, int32_t id, int slots)
{
    auto piece = std::make_unique<T>();
    piece->m_model = &model;
    piece->m_id = id;
    piece->m_flag = id % 2 != 0;
    piece->m_length = 0.5 * id;
    // Indexes 0, 5, 10 and 15, the diagonal of a 4 by 4 matrix, get 1 and the rest a quarter of
    // the id, so id 2 gives 0.5 there.
    for (int i = 0; i < 16; ++i)
        piece->m_matrix[i] = i % 5 == 0 ? 1.0f : 0.25f * static_cast<float>(id);
    for (int i = 0; i < slots; ++i)
    {
        auto slot = std::make_unique<CSlot>();
        slot->m_owner = piece.get();
        // Keys stay distinct between pieces as long as no piece has more than 16 slots: piece 6
        // starts at 96 and piece 7 at 112.
        slot->m_key = static_cast<uint16_t>(id * 16 + i);
        piece->m_slots.push_back(std::move(slot));
    }
    // The pointer must be taken before the move, which leaves piece null.
    T* raw = piece.get();
    list.push_back(std::move(piece));
    return raw;
}

// A bolt listed after the piece whose slot it occupies, so that it is written
// in full inside that slot's record and as a back-reference in the list.
void Fasten(CBolt* bolt, CSlot* slot)
{
    // Both directions are stored, so both are set together. A bolt may pass through several slots,
    // but a slot keeps just one occupant.
    slot->m_occupant = bolt;
    bolt->m_threaded.push_back(slot);
}

} // namespace

// Variants build on each other: 0 has no pieces, 1 adds fastened pieces, 2 adds nesting, spares
// and labels, 3 adds long and unusual strings to 2, and any other value adds many objects to 2.
std::unique_ptr<CModel> MakeSampleModel(int variant)
{
    auto model = std::make_unique<CModel>();
    model->m_name = u"Sample " + std::u16string(1, static_cast<char16_t>(u'0' + variant));
    model->m_version = 23;
    if (variant == 0)
        return model;

    CModel& m = *model;
    CPiece* strip = AddPiece<CPiece>(m, m.m_pieces, 1, 3);
    CPiece* plate = AddPiece<CPiece>(m, m.m_pieces, 2, 2);
    CBolt* bolt = AddPiece<CBolt>(m, m.m_pieces, 3, 0);
    bolt->m_grip = 0.125f;
    Fasten(bolt, strip->m_slots[1].get());
    Fasten(bolt, plate->m_slots[0].get());
    m.m_current = bolt;
    m.m_named[u"bolt"] = bolt;
    m.m_ids[1] = strip;
    // The number is the slot's own key, 1 * 16 + 1.
    m.m_ids[17] = strip->m_slots[1].get();
    if (variant == 1)
        return model;

    // Nesting: a composite piece with sub-pieces two deep, a bolt through a
    // slot of the innermost one, and an array with an empty slot.
    CPiece* composite = AddPiece<CPiece>(m, m.m_pieces, 4, 1);
    // Sub-pieces still get the root model as m_model, although the list that owns them is in
    // another piece.
    CPiece* leaf = AddPiece<CPiece>(m, composite->m_subPieces, 5, 2);
    CPiece* inner = AddPiece<CPiece>(m, leaf->m_subPieces, 6, 1);
    CBolt* pin = AddPiece<CBolt>(m, m.m_pieces, 7, 1);
    Fasten(pin, inner->m_slots[0].get());
    Fasten(pin, composite->m_slots[0].get());
    AddPiece<CPiece>(m, m.m_spares, 8, 0);
    m.m_spares.push_back(nullptr);
    AddPiece<CBolt>(m, m.m_spares, 9, 1);
    m.m_current = inner;
    m.m_named[u"inner"] = inner;
    m.m_named[u"none"] = nullptr;
    m.m_ids[96] = inner->m_slots[0].get();
    m.m_texts[u"Author"] = u"R\u00e9my";
    auto label = std::make_unique<CLabel>();
    label->m_text = u"Front";
    m.m_labels[u"front"] = std::move(label);
    if (variant == 2)
        return model;

    // Strings: long ones whose lengths take the longer opening, text beyond
    // Latin-1 and a surrogate pair.
    if (variant == 3)
    {
        m.m_name = std::u16string(300, u'x');
        m.m_texts[u"Comments"] = std::u16string(1000, u'c');
        m.m_texts[u"Title"] = u"\u6a21\u578b \U0001F527";
        m.m_texts[u""] = u"";
        return model;
    }

    // Many objects (on variant 2, without the long strings), each piece's slot
    // taken by the next bolt.
    CPiece* previous = nullptr;
    for (int32_t id = 100; id < 140; ++id)
    {
        // The range starts at an even id, so previous is set before the first bolt uses it. Piece
        // 100 gets slots 1600 and 1601, and bolt 101 goes into the second.
        if (id % 2 == 0)
            previous = AddPiece<CPiece>(m, m.m_pieces, id, 2);
        else
        {
            CBolt* b = AddPiece<CBolt>(m, m.m_pieces, id, 0);
            Fasten(b, previous->m_slots[1].get());
            m.m_ids[static_cast<uint16_t>(id)] = b;
        }
    }
    return model;
}

std::vector<uint8_t> StoreModel(const CModel& model, CArchive::Form form)
{
    CArchive ar(CArchive::Mode::store, form);
    ar.WriteObject(&model);
    return ar.TakeBytes();
}

std::unique_ptr<CModel> LoadModel(const std::vector<uint8_t>& bytes, CArchive::Form form)
{
    CArchive ar(form, bytes.data(), bytes.size());
    // The unique_ptr takes the root at once, so the model is released if EndLoading throws.
    std::unique_ptr<CModel> model(ar.ReadOwnedAs<CModel>());
    ar.EndLoading();
    return model;
}

// Rejected means that loading threw a CArchiveException; a null root counts as loaded. Exceptions
// of other types pass through to the caller.
CExerciseResult ExerciseArchive(const uint8_t* data, size_t size)
{
    std::unique_ptr<CModel> model;
    try
    {
        CArchive ar(CArchive::Form::memory, data, size);
        model.reset(ar.ReadOwnedAs<CModel>());
        ar.EndLoading();
    }
    catch (const CArchiveException&)
    {
        return CExerciseResult::rejected;
    }
    if (!model)
        return CExerciseResult::loaded;
    try
    {
        std::vector<uint8_t> first = StoreModel(*model);
        std::unique_ptr<CModel> again = LoadModel(first);
        // The comparison is between two stores of the graph, not with the input bytes. An
        // exception in this second stage also gives unstable, because the model had already loaded
        // once.
        if (!again || StoreModel(*again) != first)
            return CExerciseResult::unstable;
    }
    catch (const CArchiveException&)
    {
        return CExerciseResult::unstable;
    }
    return CExerciseResult::loaded;
}

} // namespace archivetest
