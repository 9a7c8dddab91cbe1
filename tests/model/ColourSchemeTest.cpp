// Colouring the selection, colour schemes and part sets of the profile as the
// model fills, compares and applies them.

#include "tests/model/DocumentFixture.h"

#include "framework/Catalogue.h"
#include "framework/Part.h"
#include "model/Model.h"
#include "model/ModelColours.h"

#include <algorithm>
#include <list>
#include <stdexcept>

namespace
{

// The low byte is red, so a colour reads 0x00BBGGRR.
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGreen = 0x00FF00;

// Holds one new document and a view attached to it for each test. The tests reach the model
// through the document every time, because Undo replaces the model object and a kept reference
// would dangle.
class ColourSchemeTest : public DocumentTestBase
{
protected:
    void SetUp() override
    {
        DocumentTestBase::SetUp();
        m_doc = std::make_unique<CTolvaneDoc>(&m_host);
        ASSERT_TRUE(m_doc->OnNewDocument());
        m_view = std::make_unique<CDocView>(*m_doc);
    }
    void TearDown() override
    {
        // The view's destructor takes itself off the document, so the view has to go before the
        // document does. Both go before the base class uninstalls the services.
        m_view.reset();
        m_doc.reset();
        DocumentTestBase::TearDown();
    }

    CModel& Model() { return *m_doc->GetModel(); }
    IProfile& Profile() { return m_services.profile; }
    void Select(std::initializer_list<CPart*> parts)
    {
        // The call without a part empties the selection, so Select({}) leaves nothing selected;
        // the parts are then added one by one with mode 2.
        Model().Select(m_view.get(), nullptr, 0);
        for (CPart* part : parts)
            Model().Select(m_view.get(), part, 2);
    }

    CFakeHost m_host;
    std::unique_ptr<CTolvaneDoc> m_doc;
    std::unique_ptr<CDocView> m_view;
};

TEST_F(ColourSchemeTest, SchemesAreFilledAndComparedByNumber)
{
    // This is a copy, so the change reaches the model only through SetColours. Red at index 0
    // makes the model's own table differ from the predefined scheme.
    CModel::CIndexTable own = Model().GetColours();
    own[0] = kRed;
    Model().SetColours(own);
    Profile().SetString(u"Schemes\\1", u"Name", u"Bright");
    // The saved scheme names index 0 only, by its catalogue text as key. Index 1 has no entry and
    // shows the fallback to the catalogue's colour.
    Profile().SetInt(u"Schemes\\1", GetCatalogueText(0, 5), kGreen);

    struct SCase
    {
        int scheme;
        int32_t first; // the colour of index 0
    };
    const SCase cases[] = {
        {-2, int32_t(GetCatalogueColour(0))}, // the predefined scheme
        {-1, kRed},                           // the model's own table
        {1, kGreen},                          // saved
        {7, int32_t(GetCatalogueColour(0))},  // no such section
    };
    for (const SCase& c : cases)
    {
        CModel::CIndexTable filled{};
        FillSchemeColours(Model(), c.scheme, filled);
        EXPECT_EQ(filled[0], c.first) << c.scheme;
        // A missing value is the catalogue's colour.
        EXPECT_EQ(filled[1], int32_t(GetCatalogueColour(1))) << c.scheme;
        EXPECT_TRUE(IsColourSchemeEqual(Model(), c.scheme, filled)) << c.scheme;
        // Index 1016 is the last of the 1017 entries. Flipping one bit there shows that the
        // comparison runs to the end of the table.
        filled[1016] ^= 1;
        EXPECT_FALSE(IsColourSchemeEqual(Model(), c.scheme, filled)) << c.scheme;
    }
    // The model's table still has red at index 0, so it equals scheme -1 and differs from the
    // predefined -2.
    EXPECT_TRUE(IsColourSchemeEqual(Model(), -1, Model().GetColours()));
    EXPECT_FALSE(IsColourSchemeEqual(Model(), -2, Model().GetColours()));
}

TEST_F(ColourSchemeTest, SetsAreFilledAndComparedByNumber)
{
    CModel::CIndexTable quantities{};
    // A new model is not restricted to a part set, so -1 fills the whole table with -1, the
    // quantity that stands for no limit.
    FillSetQuantities(Model(), -1, quantities);
    EXPECT_TRUE(std::all_of(quantities.begin(), quantities.end(), [](int32_t q) { return q == -1; }));

    Profile().SetString(u"Sets\\0", u"Name", u"Starter");
    Profile().SetInt(u"Sets\\0", GetCatalogueText(0, 5), -1);
    // Unlike a colour, a missing quantity is 0: the section has a value for index 0 only, so index
    // 51 comes out as 0 and not as -1.
    FillSetQuantities(Model(), 0, quantities);
    EXPECT_EQ(quantities[0], -1);
    EXPECT_EQ(quantities[51], 0);
    EXPECT_TRUE(IsSetEqual(0, quantities));
    quantities[51] = -1;
    EXPECT_FALSE(IsSetEqual(0, quantities));

    // A restricted model answers -1 with its own quantities, -2 with all.
    CModel::CIndexTable own{};
    own[51] = 3;
    // The false says that not all parts are allowed, which is what makes the quantities count.
    Model().SetQuantities(own, false);
    FillSetQuantities(Model(), -1, quantities);
    EXPECT_EQ(quantities, own);
    FillSetQuantities(Model(), -2, quantities);
    EXPECT_EQ(quantities[0], -1);
    // The model's own table has 0 at index 0 where the saved set has -1.
    EXPECT_FALSE(IsSetEqual(0, Model().GetSetQuantities()));
}

TEST_F(ColourSchemeTest, TwoTypesGiveOneEntryAndApplyToAllRecoloursBothTypes)
{
    // Two parts of each of two types, with one of each selected, so that a change to the selection
    // can be told from a change to the types.
    CPart* a = AddTestPart(Model(), 0);
    CPart* b = AddTestPart(Model(), 51);
    CPart* sameTypeAsA = AddTestPart(Model(), 0);
    CPart* sameTypeAsB = AddTestPart(Model(), 51);
    Select({a, b});

    SColourChoice result;
    size_t entries = 0;
    ASSERT_TRUE(ChangeColour(
        Model(), m_view.get(),
        [&](CColourMap& colours, SColourChoice& choice)
        {
            // The map is keyed by catalogue index. With more than one type selected it holds the
            // single key -1, whose colour then goes to each of the types.
            entries = colours.size();
            EXPECT_TRUE(colours.count(-1));
            colours[-1] = kRed;
            // Clearing selectedOnly lets the change reach the two unselected parts, and
            // setInScheme also writes the colour into the model's table at 0 and 51.
            choice.selectedOnly = false;
            choice.setInScheme = true;
            return true;
        },
        &result));
    EXPECT_EQ(entries, 1u);
    EXPECT_TRUE(result.setInScheme);
    for (CPart* part : {a, b, sameTypeAsA, sameTypeAsB})
        EXPECT_EQ(part->GetColour(), kRed);
    EXPECT_EQ(Model().GetColours()[0], kRed);
    EXPECT_EQ(Model().GetColours()[51], kRed);
    EXPECT_TRUE(m_doc->IsModified());

    // A new part of those types takes the table's new colour.
    EXPECT_EQ(AddTestPart(Model(), 51)->GetColour(), kRed);

    ASSERT_TRUE(m_doc->CanUndo());
    // One step takes the table back as well. The part pointers from before belong to the replaced
    // model, so only the table is looked at from here on.
    ASSERT_TRUE(m_doc->Undo());
    EXPECT_NE(Model().GetColours()[0], kRed);
}

TEST_F(ColourSchemeTest, SelectedOnlyLeavesTheRestAndCancelChangesNothing)
{
    CPart* a = AddTestPart(Model(), 0);
    CPart* other = AddTestPart(Model(), 0);
    const int32_t before = other->GetColour();
    Select({a});

    // A callback that answers false cancels: the colour it has already put in the map is dropped
    // and no undo step is made.
    EXPECT_FALSE(ChangeColour(Model(), m_view.get(),
                              [](CColourMap& colours, SColourChoice&)
                              {
                                  colours[0] = kRed;
                                  return false;
                              }));
    EXPECT_NE(a->GetColour(), kRed);
    EXPECT_FALSE(m_doc->CanUndo());

    ASSERT_TRUE(ChangeColour(Model(), m_view.get(),
                             [](CColourMap& colours, SColourChoice&)
                             {
                                 // With one type selected the key is that type's catalogue index,
                                 // here 0. The choice is left as it comes, which means the
                                 // selection only and no change to the table.
                                 EXPECT_EQ(colours.size(), 1u);
                                 colours[0] = kRed;
                                 return true;
                             }));
    EXPECT_EQ(a->GetColour(), kRed);
    EXPECT_EQ(other->GetColour(), before);
    EXPECT_NE(Model().GetColours()[0], kRed);

    // Nothing selected: nothing to colour.
    Select({});
    // The callback would agree, but with an empty selection ChangeColour answers false all the
    // same.
    EXPECT_FALSE(ChangeColour(Model(), m_view.get(), [](CColourMap&, SColourChoice&) { return true; }));
}

TEST_F(ColourSchemeTest, SettingInTheSchemeSkipsPartsThatDifferAndRefusesBadIndexes)
{
    CPart* a = AddTestPart(Model(), 0);
    Select({a});
    const CModel::CIndexTable before = Model().GetColours();
    // A value of -1 means that the parts of this type have no common colour. The table has to stay
    // as it was even though both flags are set.
    ApplyColour(Model(), m_view.get(), CColourMap{{0, -1}}, true, true);
    EXPECT_EQ(Model().GetColours(), before);

    // The last valid index is 1016, so 1017 is the first one refused.
    EXPECT_THROW(ApplyColour(Model(), m_view.get(), CColourMap{{1017, kRed}}, true, true),
                 std::invalid_argument);
}

TEST_F(ColourSchemeTest, ApplyingASchemeResetsEveryPartToTheTable)
{
    CPart* a = AddTestPart(Model(), 0);
    CPart* b = AddTestPart(Model(), 51);
    // The part's own green differs from the table, so the test sees it replaced by table[0], while
    // b shows the changed entry 51.
    a->SetColour(kGreen);
    CModel::CIndexTable table = Model().GetColours();
    table[51] = kRed;

    ApplyColourScheme(Model(), m_view.get(), table);
    EXPECT_EQ(a->GetColour(), table[0]);
    EXPECT_EQ(b->GetColour(), kRed);
    EXPECT_TRUE(m_doc->CanUndo());
}

// Undo of a scheme brings the old table back with the parts' colours, also
// for what is saved and added next; Redo brings the scheme back.
TEST_F(ColourSchemeTest, UndoOfASchemeRestoresTheTableAndRedoTheScheme)
{
    CPart* a = AddTestPart(Model(), 0);
    // The colour is set before the scheme is applied, so Undo has to bring back this green and not
    // the table's colour.
    a->SetColour(kGreen);
    // Undo puts another model in place: the part is found again by its id.
    const int32_t id = a->GetPartId();
    const CModel::CIndexTable before = Model().GetColours();
    CModel::CIndexTable scheme = before;
    scheme[0] = kRed;
    scheme[51] = kRed;
    ApplyColourScheme(Model(), m_view.get(), scheme);
    ASSERT_EQ(Model().GetColours(), scheme);

    ASSERT_TRUE(m_doc->Undo());
    EXPECT_EQ(Model().GetColours(), before);
    EXPECT_EQ(dynamic_cast<CPart*>(Model().FindObject(id))->GetColour(), kGreen);
    ASSERT_TRUE(m_doc->OnSaveDocument(File("undone.mdl")));
    CTolvaneDoc reopened(&m_host);
    ASSERT_TRUE(reopened.OnOpenDocument(File("undone.mdl")));
    EXPECT_EQ(reopened.GetModel()->GetColours(), before);

    ASSERT_TRUE(m_doc->Redo());
    EXPECT_EQ(Model().GetColours(), scheme);
    EXPECT_EQ(dynamic_cast<CPart*>(Model().FindObject(id))->GetColour(), kRed);
}

TEST_F(ColourSchemeTest, AtMostFortyModelColoursAreOfferedAndNeverTheDefault)
{
    // One colour more than the limit of 40. The values start at 7 and rise by 0x010101, so they
    // are all different and none equals the 1, 2 or 3 already in the list.
    for (int32_t i = 0; i < 41; ++i)
        AddTestPart(Model(), 0)->SetColour(0x010101 * i + 7);
    AddTestPart(Model(), 0)->SetColour(-1);
    std::list<int32_t> colours{1, 2, 3};
    CollectCustomColours(Model(), colours);
    EXPECT_EQ(colours.size(), 40u);
    EXPECT_EQ(std::count(colours.begin(), colours.end(), -1), 0);
    // The 1 was in the list before the call; its absence shows that old contents are replaced, not
    // added to.
    EXPECT_EQ(std::count(colours.begin(), colours.end(), 1), 0);

    // Used types only, by the top-level parts' catalogue index.
    const std::vector<bool> used = CheckUsedPartTypes(Model());
    EXPECT_TRUE(used[0]);
    EXPECT_FALSE(used[51]);
}

} // namespace
