/*
 * Pins down the archive's byte format and its errors. Tests store values or objects into memory,
 * compare the bytes with literals or with streams assembled by hand, and read them back; damaged
 * streams must throw the archive exception with the expected cause. The fixture registers the
 * classes and notes the number of live objects before a test, then compares it afterwards, so each
 * test that uses it also checks ownership. Many expected bytes rest on one rule: classes and
 * objects share a single run of indices, starting at 1, in the order they are first met.
 */
#include "ArchiveTestClasses.h"

#include "platform/Archive.h"
#include "platform/ArchiveCollections.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

using namespace archivetest;

namespace
{

// A class whose schema is fixed: a stored schema that differs is refused.
class CFixedSchema : public CObject
{
    TV_DECLARE_SERIAL(CFixedSchema)
};
// The last argument is the schema this class reads. The error table below stores it with schema 3
// and expects badSchema.
TV_IMPLEMENT_SERIAL(CFixedSchema, CObject, 2)

using Bytes = std::vector<uint8_t>;

// Builds streams by hand.
struct CStream
{
    // Grows with each call; the calls return the stream itself, so a record can be written as one
    // chain and its bytes taken from here at the end.
    Bytes m_bytes;

    CStream& Byte(uint8_t b)
    {
        m_bytes.push_back(b);
        return *this;
    }
    // Low byte first: 0x1234 goes out as 34 12. Dword builds on this with the low word first, so
    // 0x80000003 becomes 03 00 00 80.
    CStream& Word(uint16_t w) { return Byte(w & 0xFF).Byte(w >> 8); }
    CStream& Dword(uint32_t d) { return Word(d & 0xFFFF).Word(d >> 16); }
    CStream& Text(const std::string& s)
    {
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        return *this;
    }
    // The tag that introduces a class: 0xFFFF, the schema, the length of the name and its
    // characters without a terminator. "CLabel" takes 6 + 6 = 12 bytes, and the object's own
    // record has to follow at once.
    CStream& NewClass(const std::string& name, uint16_t schema = 0)
    {
        return Word(0xFFFF).Word(schema).Word(static_cast<uint16_t>(name.size())).Text(name);
    }
    // A CPiece record up to its sub-piece count: no model, no slots.
    CStream& PieceFields(uint16_t subPieces)
    {
        // Takes 2 + 4 + 4 + 72 + 2 + 2 = 86 bytes and has to keep step with what CPiece reads. The
        // caller appends as many object references as the sub-piece count promises.
        Word(0).Dword(7).Dword(1);
        for (int i = 0; i < 8 + 64; ++i)
            Byte(0);
        return Word(0).Word(subPieces);
    }
};

// Text for failure messages, high digit first, so 0x4F prints as "4F". Beyond the limit the rest
// is cut and marked with dots, which keeps a large archive from flooding the log.
std::string Hex(const Bytes& bytes, size_t limit = 48)
{
    std::string out;
    static const char digits[] = "0123456789ABCDEF";
    for (size_t i = 0; i < bytes.size() && i < limit; ++i)
    {
        if (i)
            out += ' ';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    if (bytes.size() > limit)
        out += " ...";
    return out;
}

// The length is clamped, so output that is too short gives a failed comparison rather than a read
// past its end.
Bytes Head(const Bytes& bytes, size_t n)
{
    return Bytes(bytes.begin(), bytes.begin() + std::min(n, bytes.size()));
}

// Runs the writer on a fresh archive, so indices start again with each call and the bytes of one
// call do not depend on an earlier one.
Bytes Store(const std::function<void(CArchive&)>& write)
{
    CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
    write(ar);
    return ar.TakeBytes();
}

class ArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterArchiveTestClasses();
        CClassRegistry::Instance().Register(TV_RUNTIME_CLASS(CFixedSchema));
        // Taken after the registration, so whatever that creates is not counted as a leak. Locals
        // of the test body, archives included, are destroyed before TearDown compares the count,
        // so objects an archive still holds at the end of a test do not fail it.
        m_liveBefore = g_liveObjects;
    }
    void TearDown() override { EXPECT_EQ(g_liveObjects, m_liveBefore) << "objects leaked or freed twice"; }

    int m_liveBefore = 0;
};

} // namespace

// --- plain values, counts and strings --------------------------------------

TEST_F(ArchiveTest, PlainValuesAreLittleEndianWithoutTags)
{
    float matrix[16];
    for (int i = 0; i < 16; ++i)
        matrix[i] = static_cast<float>(i);
    Bytes bytes = Store(
        [&](CArchive& ar)
        {
            ar << uint8_t(0xAB) << uint16_t(0x1234) << int32_t(-2) << uint32_t(0xDEADBEEF) << 1.5f << -2.0
               << true << false;
            ar.Write(matrix, sizeof matrix);
        });
    // In order: 1, 2, 4 and 4 bytes of integers, 4 for 1.5f (00 00 C0 3F), 8 for -2.0 (seven
    // zeros, then C0), and 4 for each bool, 31 in all.
    Bytes expected = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xBE, 0xAD, 0xDE,
                      0x00, 0x00, 0xC0, 0x3F, 0,    0,    0,    0,    0,    0,    0,
                      0xC0, 1,    0,    0,    0,    0,    0,    0,    0};
    ASSERT_EQ(Head(bytes, expected.size()), expected) << Hex(bytes);
    // The matrix adds 16 floats of 4 bytes and nothing else: Write puts no count in front of raw
    // data.
    ASSERT_EQ(bytes.size(), expected.size() + 64);

    CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
    uint8_t b = 0;
    uint16_t w = 0;
    int32_t i = 0;
    uint32_t d = 0;
    float f = 0;
    double x = 0;
    bool yes = false, no = true;
    float back[16] = {};
    ar >> b >> w >> i >> d >> f >> x >> yes >> no;
    ar.Read(back, sizeof back);
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(d, 0xDEADBEEF);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(x, -2.0);
    EXPECT_TRUE(yes);
    EXPECT_FALSE(no);
    EXPECT_EQ(std::memcmp(back, matrix, sizeof matrix), 0);
    EXPECT_EQ(ar.BytesLeft(), 0u);
}

// Values written together give the bytes they give one by one, also where
// the room ends inside them and the buffer has to grow.
TEST_F(ArchiveTest, ValuesWrittenTogetherMatchValuesWrittenOneByOne)
{
    const Bytes expected = {0xCD, 0xAB, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F,
                            0,    0,    0,    0,    0,    0,    0xF8, 0x3F, 0x7F};
    // Beyond any buffer a thread keeps, so that reserving it gives exactly
    // this much room.
    constexpr size_t kRoom = size_t(17) << 20;
    // The values take 2 + 4 + 4 + 8 + 1 = 19 bytes. Going from 0 bytes of room to 19 puts the end
    // of the buffer before the first value, at each byte within them, and exactly behind the last.
    for (size_t left = 0; left <= expected.size(); ++left)
    {
        SCOPED_TRACE("bytes of room left: " + std::to_string(left));
        CArchive ar(CArchive::Mode::store, CArchive::Form::file);
        ar << uint8_t(0x11);
        ar.ReserveBytes(kRoom);
        std::vector<uint8_t> filler(kRoom - left, 0x22);
        ar.Write(filler.data(), filler.size());
        ar.WriteValues(uint16_t(0xABCD), int32_t(-2), 1.5f, 1.5, uint8_t(0x7F));
        const std::span<const uint8_t> written = ar.Bytes();
        ASSERT_EQ(written.size(), 1 + filler.size() + expected.size());
        // The byte stored before the reservation must survive the move to a larger buffer.
        EXPECT_EQ(written[0], 0x11);
        EXPECT_EQ(Bytes(written.end() - std::ptrdiff_t(expected.size()), written.end()), expected);
    }

    Bytes oneByOne =
        Store([](CArchive& ar) { ar << uint16_t(0xABCD) << int32_t(-2) << 1.5f << 1.5 << uint8_t(0x7F); });
    EXPECT_EQ(oneByOne, expected);

    Bytes some = {1, 2, 3, 4};
    CArchive load(CArchive::Form::memory, some.data(), some.size());
    try
    {
        load.WriteValues(int32_t(1), 2.0);
        ADD_FAILURE() << "a loading archive took values";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnLoad);
    }
}

// 65534 is the largest count a word holds, because 0xFFFF is the escape; 65535 therefore already
// takes six bytes. 70000 is 0x00011170, stored after the escape as 70 11 01 00.
TEST_F(ArchiveTest, CountsTakeAWordOrTheEscapeAndADword)
{
    struct Case
    {
        uint32_t count;
        Bytes bytes;
    } cases[] = {
        {0, {0x00, 0x00}},
        {1, {0x01, 0x00}},
        {65534, {0xFE, 0xFF}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases)
    {
        Bytes bytes = Store([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(bytes, c.bytes) << c.count << ": " << Hex(bytes);
        // Room for the elements, so that the count is accepted.
        bytes.resize(bytes.size() + size_t(c.count), 0);
        CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
        EXPECT_EQ(ar.ReadCount(1), c.count);
    }
}

// After the wide tag FF FE FF the length is one byte up to 254, then FF and a word up to 65533,
// then FF, FFFF and a dword. 65534 must take the longest form: as a word it would be FF FE FF, the
// same bytes as the wide tag.
TEST_F(ArchiveTest, StringOpeningsFollowTheLength)
{
    struct Case
    {
        size_t units;
        Bytes opening;
    } cases[] = {
        {0, {0xFF, 0xFE, 0xFF, 0x00}},
        {254, {0xFF, 0xFE, 0xFF, 0xFE}},
        {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const Case& c : cases)
    {
        std::u16string text(c.units, u'\u00e9');
        // A last unit unlike the rest shows both that the text is written to its end and which
        // byte of a unit comes first.
        if (c.units)
            text.back() = u'\u6a21';
        Bytes bytes = Store([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(bytes.size(), c.opening.size() + 2 * c.units) << c.units;
        EXPECT_EQ(Head(bytes, c.opening.size()), c.opening) << c.units << ": " << Hex(bytes, 12);
        if (c.units)
        {
            EXPECT_EQ(Bytes(bytes.end() - 2, bytes.end()), (Bytes{0x21, 0x6A})); // UTF-16LE
        }

        CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
        EXPECT_EQ(ar.ReadString(), text) << c.units;
        EXPECT_EQ(ar.BytesLeft(), 0u);
    }
}

// 0x80 and 0x9F become U+20AC and U+0178, which is where Windows-1252 departs from Latin-1; simply
// widening the bytes would fail there, while 0xE9 is the same in both.
TEST_F(ArchiveTest, NarrowStringsReadThroughWindows1252)
{
    struct Case
    {
        Bytes bytes;
        std::u16string text;
    } cases[] = {
        {{0x03, 'a', 'b', 'c'}, u"abc"},
        {{0x00}, u""},
        {{0x03, 0x80, 0xE9, 0x9F}, u"\u20ac\u00e9\u0178"},
        // The longer narrow lengths: BYTE 0xFF then a WORD, or 0xFF, 0xFFFF and a DWORD.
        {CStream().Byte(0xFF).Word(2).Text("hi").m_bytes, u"hi"},
        {CStream().Byte(0xFF).Word(0xFFFF).Dword(3).Text("xyz").m_bytes, u"xyz"},
        // The wide tag, then a length in the longer form.
        {CStream().Byte(0xFF).Word(0xFFFE).Byte(0xFF).Word(1).Word(u'\u6a21').m_bytes, u"\u6a21"},
    };
    for (const Case& c : cases)
    {
        CArchive ar(CArchive::Form::file, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(ar.ReadString(), c.text) << Hex(c.bytes);
        EXPECT_EQ(ar.BytesLeft(), 0u);
    }
}

// --- object references -----------------------------------------------------

TEST_F(ArchiveTest, ClassTagThenBackReferenceThenClassIndex)
{
    CModel first, second;
    Bytes bytes = Store(
        [&](CArchive& ar)
        {
            ar.WriteObject(&first);
            ar << uint8_t(0xEE);
            ar.WriteObject(&first);
            ar.WriteObject(&second);
            ar.WriteObject(nullptr);
        });
    // Serialize called directly writes the record without a tag, so the same bytes can be placed
    // behind each of the two tags in the expected stream.
    Bytes model = Store([&](CArchive& ar) { first.Serialize(ar); });
    Bytes expected = CStream().NewClass("CModel").m_bytes;
    EXPECT_EQ(Head(bytes, expected.size()), expected) << Hex(bytes);
    expected.insert(expected.end(), model.begin(), model.end());
    // CModel took index 1 and the first model 2. The marker EE is followed by the back-reference
    // 02 00, then by 01 80, which is 0x8000 plus the class index and announces a new object of a
    // known class.
    expected.insert(expected.end(), {0xEE, 0x02, 0x00, 0x01, 0x80});
    expected.insert(expected.end(), model.begin(), model.end());
    expected.insert(expected.end(), {0x00, 0x00});
    EXPECT_EQ(bytes, expected) << Hex(bytes, 200);

    CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
    std::unique_ptr<CModel> a(ar.ReadOwnedAs<CModel>());
    uint8_t marker = 0;
    ar >> marker;
    // A back-reference gives a pointer without ownership. The first read already claimed this
    // model, so a second unique_ptr here would delete it twice.
    CModel* again = ar.ReadObjectAs<CModel>();
    std::unique_ptr<CModel> b(ar.ReadOwnedAs<CModel>());
    EXPECT_EQ(ar.ReadObject(nullptr), nullptr);
    ar.EndLoading();
    EXPECT_EQ(marker, 0xEE);
    EXPECT_EQ(again, a.get());
    EXPECT_NE(b.get(), a.get());
}

// Object index 32767 and class index 0x8000 no longer fit the WORD tag.
TEST_F(ArchiveTest, LargeIndicesTakeTheEscapeAndADword)
{
    // The label class takes index 1 and the labels 2 to 0x7FFF, so that the
    // slot class lands on 0x8000.
    std::vector<std::unique_ptr<CLabel>> labels(0x7FFE);
    for (auto& label : labels)
        label = std::make_unique<CLabel>();
    CSlot slotA, slotB;
    Bytes bytes = Store(
        [&](CArchive& ar)
        {
            for (auto& label : labels)
                ar.WriteObject(label.get());
            ar.WriteObject(&slotA); // class 0x8000, object 0x8001
            // The label at position n has object index n + 2. Position 0x7FFD therefore gives
            // 0x7FFF, the value kept for the escape, and 0x7FFC gives 0x7FFE, the last index that
            // fits the word.
            ar.WriteObject(labels[0x7FFD].get());
            ar.WriteObject(labels[0x7FFC].get());
            ar.WriteObject(&slotB);
        });
    // Each label: 01 80 and an empty wide string (4 bytes); the first has the class tag.
    size_t slotStart = (6 + 6 + 4) + (0x7FFE - 1) * (2 + 4);
    Bytes slotTag = CStream().NewClass("CSlot").m_bytes;
    ASSERT_EQ(Bytes(bytes.begin() + slotStart, bytes.begin() + slotStart + slotTag.size()), slotTag);
    size_t tail = slotStart + slotTag.size() + 6;         // the slot's record: two null references and a WORD
    // Behind the escape word 0x7FFF comes a dword: the bare index for an object, the index with
    // the top bit set for a class. Class 0x8000 is thus 0x80008000, stored as 00 80 00 80.
    Bytes expected = {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00, // object 0x7FFF
                      0xFE, 0x7F,                         // object 0x7FFE still fits
                      0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80}; // class 0x8000
    EXPECT_EQ(Bytes(bytes.begin() + tail, bytes.begin() + tail + expected.size()), expected)
        << Hex(Bytes(bytes.begin() + tail, bytes.end()));

    CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
    std::vector<CLabel*> read;
    for (size_t i = 0; i < labels.size(); ++i)
        read.push_back(ar.ReadObjectAs<CLabel>());
    CSlot* a = ar.ReadObjectAs<CSlot>();
    EXPECT_EQ(ar.ReadObjectAs<CLabel>(), read[0x7FFD]);
    EXPECT_EQ(ar.ReadObjectAs<CLabel>(), read[0x7FFC]);
    CSlot* b = ar.ReadObjectAs<CSlot>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    // Nothing claimed: the archive frees all of them with itself.
}

TEST_F(ArchiveTest, SharedObjectIsWrittenOnceAndReadAsOne)
{
    std::unique_ptr<CModel> model = MakeSampleModel(1);
    Bytes bytes = StoreModel(*model);
    // Class names are stored as plain characters, so the archive can be searched for them as text.
    std::string text(bytes.begin(), bytes.end());
    // The bolt is met inside the first piece's slot, so its class is named there
    // and only there, before the list reaches it.
    size_t boltName = text.find("CBolt");
    ASSERT_NE(boltName, std::string::npos);
    EXPECT_EQ(text.find("CBolt", boltName + 1), std::string::npos);

    int before = g_liveObjects;
    std::unique_ptr<CModel> back = LoadModel(bytes);
    EXPECT_EQ(g_liveObjects - before, 1 + 3 + 5); // the model, three pieces and their five slots
    ASSERT_EQ(back->m_pieces.size(), 3u);
    CPiece* strip = back->m_pieces[0].get();
    auto* bolt = dynamic_cast<CBolt*>(back->m_pieces[2].get());
    ASSERT_NE(bolt, nullptr);
    // The checks from here on compare addresses, not values: the slots, the bolt's list, the
    // current piece and both maps must lead to the objects the loaded model owns, not to second
    // copies of them.
    EXPECT_EQ(strip->m_slots[1]->m_occupant, bolt);
    EXPECT_EQ(strip->m_slots[1]->m_owner, strip);
    ASSERT_EQ(bolt->m_threaded.size(), 2u);
    EXPECT_EQ(bolt->m_threaded[0], strip->m_slots[1].get());
    EXPECT_EQ(bolt->m_threaded[1], back->m_pieces[1]->m_slots[0].get());
    EXPECT_EQ(back->m_current, bolt);
    EXPECT_EQ(back->m_named.at(u"bolt"), bolt);
    EXPECT_EQ(back->m_ids.at(17), strip->m_slots[1].get());
    EXPECT_EQ(bolt->m_model, back.get());
    EXPECT_EQ(StoreModel(*back), bytes);
}

TEST_F(ArchiveTest, EverySampleReadsBackToTheSameBytes)
{
    for (int variant = 0; variant < kSampleModelCount; ++variant)
    {
        std::unique_ptr<CModel> model = MakeSampleModel(variant);
        Bytes bytes = StoreModel(*model);
        std::unique_ptr<CModel> back = LoadModel(bytes);
        // Equal bytes alone would not show a value that both stores leave out, so the name and the
        // texts are also compared with the model they came from.
        EXPECT_EQ(StoreModel(*back), bytes) << variant;
        EXPECT_EQ(back->m_name, model->m_name);
        EXPECT_EQ(back->m_texts, model->m_texts);
    }
}

// --- collections -------------------------------------------------------------

TEST_F(ArchiveTest, ArrayKeepsItsEmptySlot)
{
    CModel model;
    auto a = std::make_unique<CPiece>();
    auto b = std::make_unique<CBolt>();
    // Taken before the move, which leaves the unique_ptr empty. Through it the current piece also
    // tests a reference to something held in the array.
    CPiece* pa = a.get();
    model.m_spares.push_back(std::move(a));
    model.m_spares.push_back(nullptr);
    model.m_spares.push_back(std::move(b));
    model.m_current = pa;
    std::unique_ptr<CModel> back = LoadModel(StoreModel(model));
    ASSERT_EQ(back->m_spares.size(), 3u);
    EXPECT_NE(back->m_spares[0], nullptr);
    EXPECT_EQ(back->m_spares[1], nullptr);
    EXPECT_NE(dynamic_cast<CBolt*>(back->m_spares[2].get()), nullptr);
    EXPECT_EQ(back->m_current, back->m_spares[0].get());
}

TEST_F(ArchiveTest, ListLayouts)
{
    Bytes empty = Store([](CArchive& ar) { WriteObjects(ar, std::vector<CLabel*>{}); });
    EXPECT_EQ(empty, (Bytes{0x00, 0x00}));

    std::vector<CLabel*> nulls(65535, nullptr);
    Bytes bytes = Store([&](CArchive& ar) { WriteObjects(ar, nulls); });
    // Six bytes for the escaped count and one null word for each element.
    ASSERT_EQ(bytes.size(), 6u + 2 * 65535);
    EXPECT_EQ(Head(bytes, 6), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    {
        CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
        CLabel before;
        std::vector<CLabel*> back{&before}; // an array replaces what it held
        // The array layout must be named here; the read in the next block leaves it at the default
        // and has to be refused on the same bytes.
        ReadObjectRefs(ar, back, CObjectLayout::array);
        EXPECT_EQ(back, nulls);
    }
    {
        // A list never holds an empty element.
        CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
        std::vector<CLabel*> back;
        try
        {
            ReadObjectRefs(ar, back);
            FAIL() << "an empty list element was accepted";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
        }
    }
}

TEST_F(ArchiveTest, MapsReadEveryEntry)
{
    CLabel one, two;
    std::map<std::u16string, CLabel*> refs{{u"one", &one}, {u"two", &two}, {u"none", nullptr}};
    std::map<uint16_t, CLabel*> byWord{{7, &two}, {65535, &one}};
    std::map<std::u16string, std::u16string> texts{{u"a", u"1"}, {u"", u"empty key"}};
    Bytes bytes = Store(
        [&](CArchive& ar)
        {
            WriteObjectMap(ar, refs);
            WriteObjectMap(ar, byWord);
            WriteStringMap(ar, texts);
        });
    CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
    std::map<std::u16string, std::unique_ptr<CLabel>> owned;
    // The maps are read in the order they were stored. The labels' records lie in this first map,
    // so it has to claim them; the map by word holds references to the same objects and must not
    // own them, and EndLoading passes because both labels have an owner.
    ReadOwnedObjectMap(ar, owned);
    std::map<uint16_t, CLabel*> words;
    ReadObjectRefMap(ar, words);
    std::map<std::u16string, std::u16string> strings;
    ReadStringMap(ar, strings);
    ar.EndLoading();
    ASSERT_EQ(owned.size(), 3u);
    EXPECT_EQ(owned.at(u"none"), nullptr);
    EXPECT_EQ(words.at(7), owned.at(u"two").get());
    EXPECT_EQ(words.at(65535), owned.at(u"one").get());
    EXPECT_EQ(strings, texts);
}

TEST_F(ArchiveTest, RepeatedMapKeys)
{
    // Two entries under "k", each a new label with an empty narrow string.
    Bytes bytes = CStream()
                      .Word(2)
                      .Byte(1)
                      .Text("k")
                      .NewClass("CLabel")
                      .Byte(0)
                      .Byte(1)
                      .Text("k")
                      .Word(0x8001)
                      .Byte(0)
                      .m_bytes;
    {
        // Only referred to: the later entry wins, as the stored maps did.
        CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
        // Nothing claims either label in this block. The archive frees both when it goes out of
        // scope, the one replaced in the map as well as the one left.
        std::map<std::u16string, CLabel*> refs;
        ReadObjectRefMap(ar, refs);
        ASSERT_EQ(refs.size(), 1u);
        EXPECT_EQ(ar.BytesLeft(), 0u);
    }
    {
        // Owned: replacing would delete an object that later references may name.
        CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
        std::map<std::u16string, std::unique_ptr<CLabel>> owned;
        EXPECT_THROW(ReadOwnedObjectMap(ar, owned), CArchiveException);
    }
}

// --- errors ------------------------------------------------------------------

TEST_F(ArchiveTest, BadDataRaisesTheArchiveError)
{
    using Read = std::function<void(CArchive&)>;
    // The result goes into a unique_ptr even though a throw is expected, so that a read which
    // wrongly succeeds does not leak as well.
    Read ownedLabel = [](CArchive& ar) { std::unique_ptr<CLabel> label(ar.ReadOwnedAs<CLabel>()); };
    Read ownedPiece = [](CArchive& ar) { std::unique_ptr<CPiece> piece(ar.ReadOwnedAs<CPiece>()); };
    Read anyTwice = [](CArchive& ar)
    {
        ar.ReadObject(nullptr);
        ar.ReadObject(nullptr);
    };
    Bytes label = CStream().NewClass("CLabel").Byte(0).m_bytes;
    // The label takes class index 1 and object index 2, and the added words aim at those: 02 00
    // repeats the label, 01 00 uses the class as an object, 02 80 uses the label as a class, and
    // 05 80 points past the table.
    auto labelThen = [&](std::initializer_list<uint8_t> more)
    {
        Bytes b = label;
        b.insert(b.end(), more);
        return b;
    };
    // In the ownership rows the class is 1 and the first piece 2. The piece that owns itself gives
    // 2 as its sub-piece; in the pair, the second piece names 2 while the first is still being
    // read. Both must fail on the index rather than recurse or form a ring of owners.
    struct Case
    {
        const char* name;
        Bytes bytes;
        Read read;
        CArchiveException::Cause cause;
    } cases[] = {
        {"empty data", {}, ownedLabel, CArchiveException::endOfFile},
        {"truncated class name", CStream().Word(0xFFFF).Word(0).Word(6).Text("CLab").m_bytes, ownedLabel,
         CArchiveException::endOfFile},
        {"truncated record", CStream().NewClass("CLabel").Byte(5).Text("ab").m_bytes, ownedLabel,
         CArchiveException::endOfFile},
        {"unknown class name", CStream().NewClass("CNothing").m_bytes, ownedLabel,
         CArchiveException::badClass},
        {"class name of 64 characters", CStream().NewClass(std::string(64, 'C')).m_bytes, ownedLabel,
         CArchiveException::badClass},
        {"registered but not creatable", CStream().NewClass("CUnstorable").m_bytes, ownedLabel,
         CArchiveException::badClass},
        {"typed read of the wrong class", label, ownedPiece, CArchiveException::badClass},
        {"back-reference of the wrong class", labelThen({0x02, 0x00}),
         [](CArchive& ar)
         {
             // Skipping reads the label and leaves it with the archive, so the reference after it
             // resolves and the mismatch of class is what fails.
             ar.SkipObject(nullptr);
             ar.ReadObjectAs<CPiece>();
         },
         CArchiveException::badClass},
        {"object index beyond the table", CStream().Word(5).m_bytes, ownedLabel, CArchiveException::badIndex},
        {"large object index beyond the table", CStream().Word(0x7FFF).Dword(0x9000).m_bytes, ownedLabel,
         CArchiveException::badIndex},
        {"class index beyond the table", labelThen({0x05, 0x80}), anyTwice, CArchiveException::badIndex},
        {"class index 0", CStream().Word(0x8000).m_bytes, ownedLabel, CArchiveException::badIndex},
        {"large class index beyond the table", CStream().Word(0x7FFF).Dword(0x80000003).m_bytes, ownedLabel,
         CArchiveException::badIndex},
        {"object index that names a class", labelThen({0x01, 0x00}), anyTwice, CArchiveException::badIndex},
        {"class index that names an object", labelThen({0x02, 0x80}), anyTwice, CArchiveException::badIndex},
        {"schema a fixed class does not read", CStream().NewClass("CFixedSchema", 3).m_bytes,
         [](CArchive& ar) { delete ar.ReadOwnedObject(nullptr); }, CArchiveException::badSchema},
        {"object claimed twice", labelThen({0x02, 0x00}),
         [](CArchive& ar)
         {
             std::unique_ptr<CObject> a(ar.ReadOwnedObject(nullptr));
             // The first pointer owns the label when this throws, and frees it as the stack
             // unwinds; the count after the loop's catch shows it was freed once.
             std::unique_ptr<CObject> b(ar.ReadOwnedObject(nullptr));
         },
         CArchiveException::badIndex},
        {"piece that owns itself", CStream().NewClass("CPiece").PieceFields(1).Word(2).m_bytes, ownedPiece,
         CArchiveException::badIndex},
        {"two pieces that own each other",
         CStream().NewClass("CPiece").PieceFields(1).Word(0x8001).PieceFields(1).Word(2).m_bytes, ownedPiece,
         CArchiveException::badIndex},
        {"count beyond the bytes left", CStream().Word(0xFFFF).Dword(1000).Word(0).m_bytes,
         [](CArchive& ar) { ar.ReadCount(); }, CArchiveException::badCount},
        {"count beyond 32 bits", CStream().Word(0xFFFF).Dword(0xFFFFFFFF).m_bytes,
         [](CArchive& ar) { ar.ReadCount(); }, CArchiveException::badCount},
        {"wide string beyond the bytes left", CStream().Byte(0xFF).Word(0xFFFE).Byte(3).Word('a').m_bytes,
         [](CArchive& ar) { ar.ReadString(); }, CArchiveException::endOfFile},
        {"narrow string beyond the bytes left", CStream().Byte(0xFF).Word(0xFFFF).Dword(0x7FFFFFFF).m_bytes,
         [](CArchive& ar) { ar.ReadString(); }, CArchiveException::endOfFile},
        {"object read but never kept", label,
         [](CArchive& ar)
         {
             ar.ReadObject(nullptr);
             ar.EndLoading();
         },
         CArchiveException::generic},
        {"storing into a loading archive",
         {},
         [](CArchive& ar) { ar << int32_t(1); },
         CArchiveException::writeOnLoad},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        try
        {
            // Built inside the try block so that the archive is gone, along with the objects it
            // held, before the live count is compared below.
            CArchive ar(CArchive::Form::memory, c.bytes.data(), c.bytes.size());
            c.read(ar);
            ADD_FAILURE() << "read without an error";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, c.cause) << e.what();
            EXPECT_NE(std::string(e.what()).find("at byte"), std::string::npos) << e.what();
        }
        EXPECT_EQ(g_liveObjects, m_liveBefore);
    }
}

TEST_F(ArchiveTest, WrongDirectionAndUnstorableClasses)
{
    CArchive store(CArchive::Mode::store, CArchive::Form::memory);
    int32_t value = 0;
    std::u16string text;
    // Gives the cause a call fails with, or -1 when it does not throw, which turns a missing error
    // into a failed comparison instead of ending the test.
    auto causeOf = [](const std::function<void()>& f)
    {
        try
        {
            f();
        }
        catch (const CArchiveException& e)
        {
            return e.m_cause;
        }
        return CArchiveException::Cause(-1);
    };
    // One archive serves the whole group, so a refused call must not alter the cause reported for
    // the next one: after three wrong-direction reads the write still has to give badClass.
    EXPECT_EQ(causeOf([&] { store >> value; }), CArchiveException::readOnStore);
    EXPECT_EQ(causeOf([&] { store >> text; }), CArchiveException::readOnStore);
    EXPECT_EQ(causeOf([&] { store.ReadObject(nullptr); }), CArchiveException::readOnStore);
    CUnstorable unstorable;
    EXPECT_EQ(causeOf([&] { store.WriteObject(&unstorable); }), CArchiveException::badClass);

    Bytes some = {1, 2, 3, 4};
    CArchive load(CArchive::Form::memory, some.data(), some.size());
    CLabel label;
    EXPECT_EQ(causeOf([&] { load << text; }), CArchiveException::writeOnLoad);
    EXPECT_EQ(causeOf([&] { load.WriteObject(&label); }), CArchiveException::writeOnLoad);
    // A null object is refused too, so the direction must be checked before the object is looked
    // at.
    EXPECT_EQ(causeOf([&] { load.WriteObject(nullptr); }), CArchiveException::writeOnLoad);
    EXPECT_EQ(causeOf([&] { load.WriteCount(1); }), CArchiveException::writeOnLoad);
}

// A failure deep inside nested records frees every object nobody claimed,
// while the objects already owned are freed by their owners, each once.
TEST_F(ArchiveTest, FailedReadFreesWhatNobodyOwns)
{
    Bytes bytes = StoreModel(*MakeSampleModel(4));
    for (size_t cut : {bytes.size() / 3, bytes.size() / 2, bytes.size() - 1})
    {
        CArchive ar(CArchive::Form::memory, bytes.data(), cut);
        EXPECT_THROW(ar.ReadOwnedAs<CModel>(), CArchiveException);
        // The archive still exists at this point, so the objects have to be freed by the failure
        // itself and not just later by the archive's destructor.
        EXPECT_EQ(g_liveObjects, m_liveBefore) << cut;
        // The archive stays failed.
        EXPECT_THROW(ar.ReadObject(nullptr), CArchiveException);
        EXPECT_THROW(ar.EndLoading(), CArchiveException);
    }
}

TEST_F(ArchiveTest, EndLoadingFreesUnclaimedObjects)
{
    // Three labels with empty texts: the first brings the class tag, the other two refer to it as
    // 0x8001.
    Bytes bytes = CStream().NewClass("CLabel").Byte(0).Word(0x8001).Byte(0).Word(0x8001).Byte(0).m_bytes;
    CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
    std::unique_ptr<CLabel> kept(ar.ReadOwnedAs<CLabel>());
    ar.SkipObject(nullptr); // dropped by its reader: kept by the archive
    CLabel* loose = ar.ReadObjectAs<CLabel>();
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(g_liveObjects, m_liveBefore + 3);
    // The loose label is what makes this throw, since nobody claimed or skipped it. The failure
    // frees the skipped one as well, so the loose pointer must not be used afterwards.
    EXPECT_THROW(ar.EndLoading(), CArchiveException);
    EXPECT_EQ(g_liveObjects, m_liveBefore + 1); // only the claimed one is left
}

TEST_F(ArchiveTest, SkippedObjectsLiveAsLongAsTheArchive)
{
    // A list of one label followed by word 2. The class is index 1, so 2 is the label that the
    // skip drops.
    Bytes bytes = CStream().Word(1).NewClass("CLabel").Byte(1).Text("x").Word(2).m_bytes;
    CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
    SkipObjects(ar);
    CLabel* again = ar.ReadObjectAs<CLabel>(); // a later reference to the dropped object
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_text, u"x");
    // Does not throw here, because a skipped object counts as dealt with. The label lives on in
    // the archive, which is why the pointer stays valid and the count is still one higher.
    ar.EndLoading();
    EXPECT_EQ(g_liveObjects, m_liveBefore + 1);
}

TEST_F(ArchiveTest, DeepNestingFailsInsteadOfExhaustingTheStack)
{
    // Pieces each holding the next as their only sub-piece, far deeper than the
    // stack allows.
    CStream stream;
    stream.NewClass("CPiece").PieceFields(1);
    for (int i = 0; i < 60000; ++i)
        stream.Word(0x8001).PieceFields(1);
    // Ends the chain with a null reference, so the bytes do not run out at the innermost piece.
    // The expected cause is the generic one for depth, not the end of the data.
    stream.Word(0);
    try
    {
        CArchive ar(CArchive::Form::memory, stream.m_bytes.data(), stream.m_bytes.size());
        std::unique_ptr<CPiece> piece(ar.ReadOwnedAs<CPiece>());
        ADD_FAILURE() << "read without an error";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::generic) << e.what();
    }

    // The same chain in memory cannot be stored either.
    auto root = std::make_unique<CPiece>();
    // Follows the newest piece down, so the chain is built in a loop and only the store has to
    // descend through it.
    CPiece* tip = root.get();
    for (int i = 0; i < 60000; ++i)
    {
        tip->m_subPieces.push_back(std::make_unique<CPiece>());
        tip = tip->m_subPieces.back().get();
    }
    CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
    EXPECT_THROW(ar.WriteObject(root.get()), CArchiveException);
    // Taken apart from the top, so that the chain's destructors do not recurse.
    while (!root->m_subPieces.empty())
        root = std::move(root->m_subPieces.front());
}

TEST_F(ArchiveTest, FormsAndVersions)
{
    CArchive file(CArchive::Mode::store, CArchive::Form::file);
    EXPECT_TRUE(file.IsStoring());
    EXPECT_TRUE(file.IsFileArchive());
    EXPECT_FALSE(file.IsClipboardForm());
    EXPECT_EQ(file.GetFileVersion(), kCurrentFileVersion);
    CLabel doc;
    file.SetDocument(&doc);
    EXPECT_EQ(file.GetDocument(), &doc);

    // No data is needed, since the test asks for the archive's settings and reads nothing. The
    // version starts as the current one for both forms and changes only when it is set.
    CArchive clip(CArchive::Form::clipboard, nullptr, 0);
    EXPECT_TRUE(clip.IsLoading());
    EXPECT_TRUE(clip.IsClipboardForm());
    EXPECT_FALSE(clip.IsFileArchive());
    EXPECT_EQ(clip.GetDocument(), nullptr);
    EXPECT_EQ(clip.GetFileVersion(), kCurrentFileVersion);
    clip.SetFileVersion(11);
    EXPECT_EQ(clip.GetFileVersion(), 11);
}

TEST_F(ArchiveTest, BytesCanBeTakenMidwayAndWritingGoesOn)
{
    CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
    ar << int32_t(1);
    // Copies the bytes on each call, because further writing may move the buffer that the
    // archive's own view points into.
    auto written = [&ar] { return Bytes(ar.Bytes().begin(), ar.Bytes().end()); };
    EXPECT_EQ(written(), (Bytes{1, 0, 0, 0}));
    std::u16string big(5000, u'z');
    ar << big;
    // The string's opening takes 6 bytes, as 5000 is beyond the one-byte length: the wide tag, FF
    // and a word. Its 5000 units add two bytes each, after the 4 of the integer.
    EXPECT_EQ(ar.Bytes().size(), 4u + 6 + 10000);
    // Taking the bytes leaves the archive empty but still usable: the 9 written next stands alone
    // at the start, not behind what was taken.
    Bytes taken = ar.TakeBytes();
    EXPECT_EQ(taken.size(), 4u + 6 + 10000);
    EXPECT_TRUE(ar.Bytes().empty());
    ar << uint8_t(9);
    EXPECT_EQ(written(), (Bytes{9}));
}
