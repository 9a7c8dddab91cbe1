// Document files byte by byte: the header a save writes, files of every older
// version as that version's program wrote them, and damaged files.

#include "tests/model/DocumentFixture.h"

#include "framework/Catalogue.h"
#include "framework/Part.h"
#include "model/Engagement.h"
#include "model/EngagementManager.h"
#include "model/Model.h"
#include "model/MotionManager.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "model/ViewPoint.h"
#include "model/ViewPoints.h"
#include "platform/Archive.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <string>

namespace
{

// Writes the stored encoding by hand, numbering classes and objects as the
// archive does, so that files of any version can be made as they were.
class CBytes
{
public:
    // Values are copied as they lie in memory, so the helper relies on a little-endian machine:
    // Int(23) gives 17 00 00 00. Each writer answers the object itself, so calls can be chained in
    // file order.
    CBytes& Byte(uint8_t v) { return Raw(&v, 1); }
    CBytes& Word(uint16_t v) { return Raw(&v, 2); }
    CBytes& Int(int32_t v) { return Raw(&v, 4); }
    CBytes& Float(float v) { return Raw(&v, 4); }
    CBytes& Double(double v) { return Raw(&v, 8); }
    CBytes& Raw(const void* p, size_t n)
    {
        const auto* b = static_cast<const uint8_t*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
        return *this;
    }
    CBytes& Count(uint16_t n) { return Word(n); }
    CBytes& Wide(const std::u16string& s)
    {
        // The mark FF FE FF tells wide text from narrow. The length counts characters, not bytes,
        // and has one byte here, so texts must stay shorter than 255. The text "T" gives FF FE FF
        // 01 54 00.
        Byte(0xFF).Word(0xFFFE).Byte(uint8_t(s.size()));
        return Raw(s.data(), 2 * s.size());
    }
    CBytes& Narrow(const std::string& s)
    {
        // Narrow text has no mark, only its length and one byte per character; a length of 255
        // would look like the start of the wide mark.
        Byte(uint8_t(s.size()));
        return Raw(s.data(), s.size());
    }
    CBytes& Null() { return Word(0); }
    // Refers back to an object already written. The index must stay below 0x8000, since the high
    // bit marks a class.
    CBytes& Ref(uint32_t index) { return Word(uint16_t(index)); }
    // A new object of the class; answers the object's index.
    uint32_t New(const std::string& className)
    {
        auto it = m_classes.find(className);
        if (it == m_classes.end())
        {
            // The first object of a class brings the class name along, and the class takes a
            // number before the object does. In a fresh file New("CModel") makes class 1 and
            // object 2. A later CModel would write only 0x8001 and become object 3.
            Word(0xFFFF).Word(0).Word(uint16_t(className.size())).Raw(className.data(), className.size());
            m_classes[className] = m_next++;
        }
        else
            Word(uint16_t(0x8000 | it->second));
        return m_next++;
    }
    CBytes& Matrix(float x)
    {
        // The x translation is element 12, the place where the viewpoint test looks for it.
        const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, 0, 0, 1};
        return Raw(m, sizeof(m));
    }

    std::vector<uint8_t> m_bytes;

private:
    std::map<std::string, uint32_t> m_classes;
    // Classes and objects share one numbering, which starts at 1 because 0 is the null reference.
    uint32_t m_next = 1;
};

// A file as the program of `version` wrote it: two parts (the second linked
// to the first), a unit, an engagement and a motion where the version has
// them, old or new colours, kinds and set, and one viewpoint.
struct SOldFile
{
    int32_t version;
    // Has an effect from version 12 on, where the header has texts.
    bool narrowTexts = false;
    // The length of the colour array, which is written for versions 2 to 8 only.
    size_t oldColourCount = 4;
};

std::vector<uint8_t> WriteOldFile(const SOldFile& old)
{
    const int32_t v = old.version;
    CBytes b;
    // The fields follow in the order the reader takes them, each behind the version that brought
    // it in. A field out of place would shift everything after it.
    b.Int(v);
    if (v >= 14)
        b.Int(0);
    if (v >= 12)
    {
        // Five texts are stored, but the first has no place in the document's properties. The
        // tests expect the other four.
        const char* texts[] = {"", "Title", "About it", "Ann", "Notes"};
        for (const char* text : texts)
            old.narrowTexts ? b.Narrow(text) : b.Wide(std::u16string(text, text + std::strlen(text)));
    }
    // The index is kept because each part refers back to its model below.
    const uint32_t model = b.New("CModel");
    b.Count(2);
    uint32_t parts[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        parts[i] = b.New("C001");
        b.Count(2);
        for (int h = 0; h < 2; ++h)
        {
            b.New("CHole");
            b.Null().Double(0).Double(0).Double(0);
        }
        if (v >= 4)
        {
            // Only the second part has a link, and it points backwards to an object the reader
            // already knows.
            b.Count(i == 1 ? 1 : 0);
            if (i == 1)
                b.Ref(parts[0]);
        }
        b.Null(); // master
        // From version 7 a colour is one integer, before that four floats. 1.0, 0.5 and 0.0 have
        // to load as 0x00007FFF: red FF in the low byte, then green 7F and blue 00.
        if (v >= 7)
            b.Int(0x00123456);
        else
            b.Float(1.0f).Float(0.5f).Float(0.0f).Float(1.0f);
        b.Matrix(float(i));
        b.Ref(model);
        b.Null(); // block: the model's first
        b.Int(0);
        if (v >= 3)
            b.Int(0x00222222);
        if (v >= 21)
            b.Int(0x00333333);
        if (v >= 5)
            b.Float(0.03125f);
    }
    // The blocks come after the parts, whose null block therefore has to be resolved to the first
    // block listed here.
    b.New("CBlocks");
    b.Count(1);
    b.New("CBlock");
    b.Wide(u"Default");
    b.New("CUnits");
    b.Count(1);
    const uint32_t unit = b.New("CUnit");
    // Both references name the first part, which the tests expect as the unit's pivot.
    b.Count(1).Ref(parts[0]).Count(0).Wide(u"Crank").Ref(parts[0]).Int(36);
    if (v >= 10)
        b.Int(1).Int(1);
    // From version 9 the colours are a map from catalogue text to a decimal number as text.
    // Versions 2 to 8 have an array of integers in the old catalogue's order, where position i
    // holds 0x10 + i. Older files have none.
    if (v >= 9)
        b.Count(1).Wide(GetCatalogueText(3, 5)).Wide(u"34");
    else if (v >= 2)
    {
        b.Count(uint16_t(old.oldColourCount));
        for (size_t i = 0; i < old.oldColourCount; ++i)
            b.Int(int32_t(0x10 + i));
    }
    // The 0 says that not all parts are allowed; the map after it gives 7 of index 0. Files before
    // version 11 load as allowing all parts.
    if (v >= 11)
        b.Int(0).Count(1).Wide(GetCatalogueText(0, 5)).Wide(u"7");
    if (v >= 15)
    {
        b.Count(1);
        b.New("CEngagement");
        b.Ref(parts[0]).Ref(parts[1]).Double(20).Double(40).Int(1).Int(-1).Int(1);
        // Version 15 has no kinds and loads both as rotation, while the zeros stored from 16 on
        // mean translation.
        if (v >= 16)
            b.Int(0).Int(0);
    }
    if (v >= 17)
    {
        b.Count(1);
        b.New("CMotion");
        // The motion refers to the unit by its index. The 1.5 after the row is the speed of all
        // motions, not of this one.
        b.Ref(unit).Float(2.0f).Int(-1).Int(0);
        b.Float(1.5f).Int(1);
    }
    b.New("CViewPoints");
    b.Count(1).Wide(u"Default");
    b.New("CViewPoint");
    // The first matrix is the model view, recognisable by its x of 3.
    b.Wide(u"Default").Matrix(3).Matrix(0);
    if (v >= 1)
        b.Count(0).Count(0).Count(0);
    return b.m_bytes;
}

class DocumentFormatTest : public DocumentTestBase
{
protected:
    // A document opened from the bytes; null when the open failed.
    std::unique_ptr<CTolvaneDoc> Open(const std::vector<uint8_t>& bytes, const std::string& name = "in.mdl")
    {
        // Goes through a real file, because the document opens paths. A second call with the same
        // name overwrites the first file.
        WriteBytes(File(name), bytes);
        auto doc = std::make_unique<CTolvaneDoc>();
        if (!doc->OnOpenDocument(File(name)))
            return nullptr;
        return doc;
    }

    std::vector<uint8_t> SavedBytes(CTolvaneDoc& doc, const std::string& name)
    {
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // After a failed save the bytes are whatever the file holds.
        EXPECT_TRUE(doc.OnSaveDocument(File(name)));
        return ReadBytes(File(name));
    }
};

TEST_F(DocumentFormatTest, NewDocumentFileStartsWithTheHeaderAndEndsWithTheViewpoints)
{
    // A new document takes its author from this setting, which then turns up as the fourth text of
    // the header.
    m_services.profile.SetString(u"Settings", u"Author", u"Ann");
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    SDocumentProperties texts = doc.GetProperties();
    texts.title = std::u16string(u"T"); // not from the literal: gcc 12 warns falsely (-Wrestrict)
    doc.SetProperties(texts);

    const std::vector<uint8_t> bytes = SavedBytes(doc, "new.mdl");
    CBytes expected;
    expected.Int(23).Int(0).Wide(u"").Wide(u"T").Wide(u"").Wide(u"Ann").Wide(u"");
    // Only the start is compared, up to and including the model's class name. What follows depends
    // on the model's contents.
    expected.New("CModel");
    ASSERT_GE(bytes.size(), expected.m_bytes.size());
    EXPECT_TRUE(std::equal(expected.m_bytes.begin(), expected.m_bytes.end(), bytes.begin()));

    // An empty viewpoint map as a new object closes the file.
    const std::vector<uint8_t> tail = {0xFF, 0xFF, 0x00, 0x00, 0x0B, 0x00, 'C', 'V',  'i', 'e',
                                       'w',  'P',  'o',  'i',  'n',  't',  's', 0x00, 0x00};
    // The tail is the new-class mark, a zero word, the name length 0x0B, the eleven letters and a
    // zero count, 19 bytes in all.
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - std::ptrdiff_t(tail.size())));
}

TEST_F(DocumentFormatTest, SaveLoadSaveGivesTheSameBytes)
{
    // With 0 parts the file has no unit, engagement or motion; with 7 it has each of them.
    for (size_t parts : {size_t(0), size_t(7)})
    {
        SCOPED_TRACE(parts);
        CTolvaneDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        FillModel(*doc.GetModel(), parts);
        doc.SetProperties({u"Bridge", u"A long one", u"Ann", u"Line 1\nLine 2"});
        CDocView view(doc);
        // A viewpoint is taken from a view, so one has to be attached to the document first.
        ASSERT_TRUE(doc.GetViewPoints()->Save(u"Front", &view));
        const std::vector<uint8_t> first = SavedBytes(doc, "first.mdl");

        CTolvaneDoc again;
        ASSERT_TRUE(again.OnOpenDocument(File("first.mdl")));
        EXPECT_EQ(again.GetModel()->GetPartCount(), parts);
        EXPECT_EQ(again.GetProperties(),
                  (SDocumentProperties{u"Bridge", u"A long one", u"Ann", u"Line 1\nLine 2"}));
        EXPECT_EQ(again.GetViewPoints()->GetCount(), 1u);
        // Equal bytes also cover what the checks above do not look at, such as the order of parts
        // and the numbering of objects.
        EXPECT_EQ(SavedBytes(again, "second.mdl"), first);
        // Holes placed after loading change nothing in the file.
        again.GetModel()->BuildHoles();
        EXPECT_EQ(SavedBytes(again, "third.mdl"), first);
    }
}

TEST_F(DocumentFormatTest, EveryVersionReadsAsItsGatesSay)
{
    std::vector<int32_t> versions;
    // Each version up to the current 23, then two newer ones that have to be read like the current
    // one.
    for (int32_t v = 0; v <= 23; ++v)
        versions.push_back(v);
    versions.push_back(24);
    versions.push_back(1000);

    for (int32_t v : versions)
    {
        SCOPED_TRACE(v);
        std::unique_ptr<CTolvaneDoc> doc = Open(WriteOldFile({v}));
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(TakeMessageIds(), std::vector<int32_t>{});
        // A newer number is not kept: 24 and 1000 both answer 23.
        EXPECT_EQ(doc->GetFileVersion(), std::min(v, kCurrentFileVersion));
        EXPECT_FALSE(doc->IsModified());

        const SDocumentProperties& texts = doc->GetProperties();
        if (v >= 12)
        {
            EXPECT_EQ(texts, (SDocumentProperties{u"Title", u"About it", u"Ann", u"Notes"}));
        }
        else
        {
            EXPECT_EQ(texts, SDocumentProperties{});
        }

        CModel& model = *doc->GetModel();
        ASSERT_EQ(model.GetPartCount(), 2u);
        // The file lists the parts newest first, as the model keeps them.
        CPart* first = model.GetParts().front().get();
        CPart* second = model.GetParts().back().get();
        EXPECT_EQ(first->GetColour(), v >= 7 ? 0x00123456 : 0x00007FFF);
        // -1 stands for a colour that is not set, which is what a file from before the field loads
        // as.
        EXPECT_EQ(first->GetSecondColour(), v >= 3 ? 0x00222222 : -1);
        EXPECT_EQ(first->GetThirdColourValue(), v >= 21 ? 0x00333333 : -1);
        ASSERT_EQ(second->GetLinkedParts().size(), v >= 4 ? 1u : 0u);
        if (v >= 4)
        {
            EXPECT_EQ(second->GetLinkedParts()[0], first);
        }
        if (v >= 5)
        {
            EXPECT_EQ(first->GetOwnShade(), 0.03125f);
        }
        EXPECT_EQ(model.GetNutType(), v >= 10 ? 1 : 0);
        EXPECT_EQ(model.GetAllParts(), v < 11);
        // Old index 3 is index 10 in the old array; the map names index 3.
        if (v >= 9)
        {
            // The stored text "34" is read as a decimal number.
            EXPECT_EQ(model.GetColours()[3], 34);
        }
        else if (v >= 2)
        {
            // 0x13 is 0x10 + 3, the value written at position 3 of the old array, so the reader
            // has to translate positions and not copy them.
            EXPECT_EQ(model.GetColours()[10], 0x13);
        }
        else
        {
            EXPECT_EQ(model.GetColours()[10], int32_t(GetCatalogueColour(10)));
        }

        ASSERT_EQ(model.GetUnits()->GetCount(), 1u);
        EXPECT_EQ(model.GetUnits()->GetAt(0)->GetPivot(), first);
        const CEngagementManager& engagements = model.GetEngagements();
        ASSERT_EQ(engagements.GetCount(), v >= 15 ? 1u : 0u);
        if (v >= 15)
        {
            const int32_t kind = v >= 16 ? CEngagement::kTranslation : CEngagement::kRotation;
            EXPECT_EQ(engagements.GetAt(0)->GetKind1(), kind);
            EXPECT_EQ(engagements.GetAt(0)->GetKind2(), kind);
        }
        EXPECT_EQ(model.GetMotions().GetRowCount(), v >= 17 ? 1u : 0u);
        if (v >= 17)
        {
            EXPECT_EQ(model.GetMotions().GetMotionUnit(0), model.GetUnits()->GetAt(0));
            EXPECT_EQ(model.GetMotions().GetSpeed(), 1.5f);
        }

        ASSERT_EQ(doc->GetViewPoints()->GetCount(), 1u);
        // Element 12 is the x translation, which WriteOldFile set to 3.
        EXPECT_EQ(doc->GetViewPoints()->Find(u"Default")->GetModelView()[12], 3.0f);
    }
}

TEST_F(DocumentFormatTest, OlderHeadersPutTheModelWhereTheirVersionSays)
{
    // Version 11: the model's class tag follows the version at once.
    const std::vector<uint8_t> v11 = WriteOldFile({11});
    const std::vector<uint8_t> start11 = {0x0B, 0, 0,   0,   0xFF, 0xFF, 0,   0,
                                          6,    0, 'C', 'M', 'o',  'd',  'e', 'l'};
    // These checks are on the hand-written files themselves, so that a mistake in WriteOldFile
    // cannot pass as a property of the reader.
    EXPECT_TRUE(std::equal(start11.begin(), start11.end(), v11.begin()));
    // Version 13 has the five strings and no reserved word; 14 has both.
    const std::vector<uint8_t> v13 = WriteOldFile({13});
    const std::vector<uint8_t> start13 = {0x0D, 0,    0,    0,    0xFF, 0xFE, 0xFF,
                                          0x00, 0xFF, 0xFE, 0xFF, 0x05, 'T',  0};
    EXPECT_TRUE(std::equal(start13.begin(), start13.end(), v13.begin()));
    const std::vector<uint8_t> v14 = WriteOldFile({14});
    // The second group of four zeros is the reserved word, followed by the first, empty text.
    const std::vector<uint8_t> start14 = {0x0E, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0x00};
    EXPECT_TRUE(std::equal(start14.begin(), start14.end(), v14.begin()));

    for (const auto* bytes : {&v11, &v13, &v14})
        EXPECT_NE(Open(*bytes), nullptr);
}

TEST_F(DocumentFormatTest, NarrowHeaderTextsAreRead)
{
    // The same texts with one byte per character; the reader has to tell the two forms apart by
    // the first byte of each text.
    std::unique_ptr<CTolvaneDoc> doc = Open(WriteOldFile({.version = 14, .narrowTexts = true}));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetProperties(), (SDocumentProperties{u"Title", u"About it", u"Ann", u"Notes"}));
}

TEST_F(DocumentFormatTest, NewerVersionIsReadAsTheCurrentOneAndSavedAsIt)
{
    std::unique_ptr<CTolvaneDoc> newer = Open(WriteOldFile({31}), "newer.mdl");
    std::unique_ptr<CTolvaneDoc> current = Open(WriteOldFile({23}), "current.mdl");
    ASSERT_NE(newer, nullptr);
    ASSERT_NE(current, nullptr);
    // No field is added after version 21, so the two input files differ in their version number
    // alone. Both have to be saved alike, starting with 23, which is 0x17.
    const std::vector<uint8_t> saved = SavedBytes(*newer, "out.mdl");
    const std::vector<uint8_t> start = {0x17, 0, 0, 0};
    EXPECT_TRUE(std::equal(start.begin(), start.end(), saved.begin()));
    EXPECT_EQ(saved, SavedBytes(*current, "out23.mdl"));
}

TEST_F(DocumentFormatTest, OldColourArrayBeyondTheOldCatalogueIsRefused)
{
    // A full array of the old size is still accepted, and one entry more is refused. Version 8 is
    // the last that stores the array.
    EXPECT_NE(Open(WriteOldFile({.version = 8, .oldColourCount = size_t(kOldCatalogueSize)})), nullptr);
    // Also empties the list, so the check after the second file sees only that file's message.
    EXPECT_EQ(TakeMessageIds(), std::vector<int32_t>{});
    EXPECT_EQ(Open(WriteOldFile({.version = 8, .oldColourCount = size_t(kOldCatalogueSize) + 1})), nullptr);
    EXPECT_EQ(TakeMessageIds(), std::vector<int32_t>{CTolvaneDoc::kUnexpectedFormatId});
}

// A document with content already: a failed open must leave all of it.
class DamagedFileTest : public DocumentFormatTest
{
protected:
    void SetUp() override
    {
        DocumentFormatTest::SetUp();
        ASSERT_TRUE(m_doc.OnNewDocument());
        FillModel(*m_doc.GetModel(), 6);
        // No part set: the colour table is then the one long repeating run.
        m_doc.GetModel()->SetQuantities(m_doc.GetModel()->GetSetQuantities(), true);
        m_doc.SetProperties({u"Kept", u"", u"", u""});
        ASSERT_TRUE(m_doc.OnSaveDocument(File("kept.mdl")));
        m_keptBytes = ReadBytes(File("kept.mdl"));
        // Set after the save, so that ExpectRefused can tell whether a failed open resets the
        // flag.
        m_doc.SetModifiedFlag(true);
        // Kept to compare addresses: after a refused file the document must still have this very
        // model, not an equal one.
        m_model = m_doc.GetModel();
    }

    // Opening the bytes fails with the one message and changes nothing.
    void ExpectRefused(const std::vector<uint8_t>& bytes)
    {
        WriteBytes(File("bad.mdl"), bytes);
        EXPECT_FALSE(m_doc.OnOpenDocument(File("bad.mdl")));
        // A fatal check, because the next lines read the first message. It leaves only this
        // helper, so a caller that loops has to ask HasFatalFailure.
        ASSERT_EQ(m_services.messages.m_shown.size(), 1u);
        EXPECT_EQ(m_services.messages.m_shown[0].stringId, CTolvaneDoc::kUnexpectedFormatId);
        EXPECT_EQ(m_services.messages.m_shown[0].text, CTolvaneDoc::kUnexpectedFormatText);
        // Cleared so that the next refused file is again expected to show exactly one message.
        m_services.messages.m_shown.clear();
        EXPECT_EQ(m_doc.GetModel(), m_model);
        EXPECT_EQ(m_doc.GetModel()->GetPartCount(), 6u);
        EXPECT_EQ(m_doc.GetProperties().title, u"Kept");
        EXPECT_EQ(m_doc.GetPathName(), File("kept.mdl"));
        EXPECT_TRUE(m_doc.IsModified());
        // The refused file itself must not have been written to.
        EXPECT_EQ(ReadBytes(File("bad.mdl")), bytes);
    }

    CTolvaneDoc m_doc;
    CModel* m_model = nullptr;
    std::vector<uint8_t> m_keptBytes;
};

TEST_F(DamagedFileTest, EveryPrefixOfASavedFileIsRefused)
{
    // The colour table: 1017 entries of one shape, between its smallest and
    // its largest key. Cuts into its first and last entries cover every
    // place a cut can fall in an entry; in between a spread is enough.
    std::vector<std::u16string> keys;
    for (int i = 0; i < kCatalogueSize; ++i)
        keys.push_back(GetCatalogueText(i, 5));
    std::sort(keys.begin(), keys.end());
    auto find = [this](const std::u16string& key, size_t from)
    {
        CBytes encoded;
        // Searching for the key with its mark and length keeps a longer text that merely contains
        // it from matching.
        encoded.Wide(key);
        auto at = std::search(m_keptBytes.begin() + std::ptrdiff_t(from), m_keptBytes.end(),
                              encoded.m_bytes.begin(), encoded.m_bytes.end());
        return size_t(at - m_keptBytes.begin());
    };
    const size_t tableStart = find(keys.front(), 0);
    const size_t tableEnd = find(keys.back(), tableStart);
    // A key that is not found answers the file's size, so these two checks also catch a failed
    // search.
    ASSERT_LT(tableStart, tableEnd);
    ASSERT_LT(tableEnd, m_keptBytes.size());

    // Through the reader, straight from memory: each prefix ends with the
    // archive's error, and nothing is left behind (the leak checker sees to
    // that).
    size_t refused = 0;
    size_t tried = 0;
    for (size_t n = 0; n < m_keptBytes.size(); ++n)
    {
        // Within 400 bytes of either end of the table each length is tried, and between them only
        // multiples of 61. With a table starting at 2000, length 2401 is skipped and 2440 is
        // tried.
        if (n > tableStart + 400 && n + 400 < tableEnd && n % 61 != 0)
            continue;
        ++tried;
        // The archive is given only the first n bytes. The loop stops before the full size, so the
        // complete file is not among them.
        CArchive ar(CArchive::Form::file, m_keptBytes.data(), n);
        try
        {
            CTolvaneDoc::SContents contents = CTolvaneDoc::ReadContents(ar);
            // Stands inside the try too, so an error from either call counts as a refusal. An
            // exception of another kind is not caught here and fails the test.
            ar.EndLoading();
        }
        catch (const CArchiveException&)
        {
            ++refused;
        }
    }
    EXPECT_EQ(refused, tried);

    // Through the document from disk, at every record boundary of the
    // header and the first parts and a spread of the rest.
    for (size_t n = 0; n < m_keptBytes.size(); n += n < 600 ? 1 : 499)
    {
        // Lengths 0 to 600 are tried one by one, then every 499th: 1099, 1598 and so on.
        SCOPED_TRACE(n);
        ExpectRefused(std::vector<uint8_t>(m_keptBytes.begin(), m_keptBytes.begin() + std::ptrdiff_t(n)));
        if (HasFatalFailure())
            return;
    }
    // The steps of 499 may miss the file that lacks only its last byte, so it is tried on its own.
    ExpectRefused(std::vector<uint8_t>(m_keptBytes.begin(), m_keptBytes.end() - 1));
    EXPECT_EQ(ReadBytes(File("kept.mdl")), m_keptBytes);
}

TEST_F(DamagedFileTest, MissingWrongOrUnknownClassesAreRefused)
{
    CBytes noModel;
    // A valid header of the current version with five empty texts. Each case copies it together
    // with its numbering and adds one wrong model record.
    noModel.Int(23).Int(0);
    for (int i = 0; i < 5; ++i)
        noModel.Wide(u"");
    const std::vector<uint8_t> header = noModel.m_bytes;

    CBytes nullModel = noModel;
    nullModel.Null();
    ExpectRefused(nullModel.m_bytes);

    CBytes blockAsModel = noModel;
    // A known class with complete data, but not a model: the reader has to check the type of what
    // it has read.
    blockAsModel.New("CBlock");
    blockAsModel.Wide(u"x");
    ExpectRefused(blockAsModel.m_bytes);

    CBytes unknownClass = noModel;
    unknownClass.New("CNoSuchClass");
    ExpectRefused(unknownClass.m_bytes);

    // A model, then the wrong class where the viewpoints stand.
    std::vector<uint8_t> wrongViewPoints = m_keptBytes;
    const std::vector<uint8_t> name = {'C', 'V', 'i', 'e', 'w', 'P', 'o', 'i', 'n', 't', 's'};
    auto at = std::search(wrongViewPoints.begin(), wrongViewPoints.end(), name.begin(), name.end());
    ASSERT_NE(at, wrongViewPoints.end());
    // The replacement has the same eleven characters, so the stored length and the bytes after it
    // still fit and only the name is wrong.
    std::copy_n("CBlocksXXXX", name.size(), at);
    ExpectRefused(wrongViewPoints);
}

TEST_F(DamagedFileTest, RandomlyDamagedFilesNeverHarm)
{
    // The generator's sequence is fixed by the standard, so a failing round comes back with the
    // same damage on the next run.
    std::mt19937 random(20240601);
    size_t opened = 0;
    for (int round = 0; round < 400; ++round)
    {
        std::vector<uint8_t> bytes = m_keptBytes;
        // One to four changes per round, each a changed, removed or added byte. Removing or adding
        // shifts all that follows, so lengths and references go wrong as well as values.
        const int changes = 1 + int(random() % 4);
        for (int c = 0; c < changes; ++c)
        {
            const size_t at = random() % bytes.size();
            switch (random() % 3)
            {
            case 0:
                bytes[at] = uint8_t(random());
                break;
            case 1:
                bytes.erase(bytes.begin() + std::ptrdiff_t(at));
                break;
            default:
                bytes.insert(bytes.begin() + std::ptrdiff_t(at), uint8_t(random()));
                break;
            }
        }
        WriteBytes(File("mutated.mdl"), bytes);
        CTolvaneDoc doc;
        if (doc.OnOpenDocument(File("mutated.mdl")))
        {
            // What opens is a whole document that saves again.
            ++opened;
            ASSERT_NE(doc.GetModel(), nullptr);
            EXPECT_TRUE(doc.OnSaveDocument(File("resaved.mdl")));
        }
        else
        {
            // A file that does not open has to give the one message and no other.
            EXPECT_EQ(TakeMessageIds(), std::vector<int32_t>{CTolvaneDoc::kUnexpectedFormatId});
        }
        // Needed for rounds that opened, where the messages have not been taken; they would
        // otherwise count in the next refused round.
        m_services.messages.m_shown.clear();
    }
    // Some damage hits only values (a colour, a coordinate) and still reads.
    EXPECT_GT(opened, 0u);
    EXPECT_EQ(ReadBytes(File("kept.mdl")), m_keptBytes);
}

} // namespace
