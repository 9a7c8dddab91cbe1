#include "model/Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Catalogue.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/PartClassTable.h"
#include "framework/UnbendablePart.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/CoreClasses.h"
#include "model/Engagement.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "platform/Archive.h"
#include "platform/ArchiveCollections.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"

namespace
{

// Catalogue classes as the families will write them, under the names the
// class table holds for their indexes: each answers its index and places two
// holes along x.
#define TOLVANE_TEST_PART(Name, Index)                                                                       \
    class Name : public CUnbendablePart                                                                      \
    {                                                                                                        \
        TV_DECLARE_SERIAL(Name)                                                                              \
                                                                                                             \
    public:                                                                                                  \
        Name() = default;                                                                                    \
        explicit Name(CModel* model) : CUnbendablePart(model) { Init(model, 2); }                            \
        int GetCatalogueIndex() override { return Index; }                                                   \
        void PlaceHoles() override                                                                           \
        {                                                                                                    \
            for (size_t i = 0; i < m_holes.size(); ++i)                                                      \
                m_holes[i]->InitVirtual(this, CTriplet(0.5 * double(i), 0, 0), CTriplet(0, 0, 0), 0, 0.05,   \
                                        0, 0);                                                               \
        }                                                                                                    \
    };                                                                                                       \
    TV_IMPLEMENT_SERIAL(Name, CUnbendablePart, kVersionableSchema)

// The tests count on how the model treats these indexes: 238 and 241 switch the nut kind to 0 and
// 1, 239 and 240 switch the bolt kind to 0 and 1, 51 can be put into a hole, 604 is checked as a
// ball, and 0 leaves the kinds alone.
TOLVANE_TEST_PART(C001, 0)
TOLVANE_TEST_PART(C013, 51)
TOLVANE_TEST_PART(C037a, 238)
TOLVANE_TEST_PART(C037b, 239)
TOLVANE_TEST_PART(C037bh, 240)
TOLVANE_TEST_PART(C037c, 241)
TOLVANE_TEST_PART(C168d, 604)

template <class T> CPart* Create(CModel* model)
{
    // Each instantiation gives the plain function pointer that the class table takes. The caller
    // owns the new part.
    return new T(model);
}

// The name ties a class to its index in the table, so it must match the table's entry and the
// index given to the macro above. Otherwise the part built for an index would answer with a
// different one.
void RegisterTestParts()
{
    RegisterPartClass("C001", TV_RUNTIME_CLASS(C001), &Create<C001>);
    RegisterPartClass("C013", TV_RUNTIME_CLASS(C013), &Create<C013>);
    RegisterPartClass("C037a", TV_RUNTIME_CLASS(C037a), &Create<C037a>);
    RegisterPartClass("C037b", TV_RUNTIME_CLASS(C037b), &Create<C037b>);
    RegisterPartClass("C037bh", TV_RUNTIME_CLASS(C037bh), &Create<C037bh>);
    RegisterPartClass("C037c", TV_RUNTIME_CLASS(C037c), &Create<C037c>);
    RegisterPartClass("C168d", TV_RUNTIME_CLASS(C168d), &Create<C168d>);
}

// Shared ground for the tests: services, registered classes, and helpers that add a part or carry
// a model through an archive and back. The framework makes a new fixture for each test, so profile
// values set in one test do not reach the next.
class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first, as models read the profile in their constructor and each test builds its
        // models after this.
        m_services.Install();
        // A fixed seed makes values drawn from this random service the same in each run.
        m_services.random.Seed(7);
        // This runs again before each test in the same process, so registering a class that is
        // already registered has to be harmless.
        RegisterCoreClasses();
        RegisterTestParts();
    }
    // Puts an empty set of services in place before m_services is destroyed, so nothing global
    // still points into this fixture.
    void TearDown() override { InstallServices({}); }

    IProfile& Profile() { return m_services.profile; }

    // A part of the index built with the model and entered in it.
    static CPart* Add(CModel& model, int index)
    {
        // The part is entered in the model, which owns it from then on, so the returned pointer is
        // good only until the part or the model is deleted. The index must have a registered
        // class, because the result is used without a null check.
        CPart* part = model.CreatePart(index, false).release();
        part->AddToModel(&model);
        return part;
    }

    // The form decides what goes into the record: the memory form keeps ids and the current block,
    // while the file and clipboard forms leave them out.
    static std::vector<uint8_t> Store(CModel& model, CArchive::Form form)
    {
        CArchive out(CArchive::Mode::store, form);
        out.WriteObject(&model);
        return out.TakeBytes();
    }

    // The version is not taken from the bytes; the caller states it. Data written by WriteLegacy
    // must be loaded with the version it was written for, or the fields are read at the wrong
    // places.
    static std::unique_ptr<CModel> Load(const std::vector<uint8_t>& bytes, CArchive::Form form,
                                        int32_t version = kCurrentFileVersion)
    {
        CArchive in(form, bytes.data(), bytes.size());
        // Must be set before the first read, since the version decides which fields the part and
        // model records hold.
        in.SetFileVersion(version);
        std::unique_ptr<CModel> model(in.ReadOwnedAs<CModel>());
        in.EndLoading();
        return model;
    }

    SMemoryServices m_services;
    // Lives as long as the fixture, so it outlasts the models in the test bodies that are built
    // with a pointer to it.
    CFakeDocument m_document;
};

TEST_F(ModelTest, NewDocumentModelTakesItsDefaultsFromTheProfile)
{
    // Written before the model exists, because the constructor is what reads them. The value -1
    // for scheme and set means that none is chosen, which leads to the catalogue's colours and to
    // all parts being available.
    Profile().SetInt(u"Settings", u"NutType", 1);
    Profile().SetInt(u"Settings", u"BoltType", 0);
    Profile().SetInt(u"Settings", u"DefaultScheme", -1);
    Profile().SetInt(u"Settings", u"DefaultSet", -1);

    CModel model(&m_document);
    ASSERT_EQ(model.GetBlockCount(), 1u);
    EXPECT_EQ(model.GetFirstBlock()->GetName(), u"Default");
    EXPECT_EQ(model.GetCurrentBlock(), model.GetFirstBlock());
    EXPECT_EQ(model.GetPartCount(), 0u);
    EXPECT_EQ(model.GetNextId(), 0);
    EXPECT_EQ(model.GetNutType(), 1);
    EXPECT_EQ(model.GetBoltType(), 0);
    // Nut kind 1 stands for index 241; kind 0 would give 238.
    EXPECT_EQ(model.GetDefaultNutIndex(), 241);
    EXPECT_TRUE(model.GetAllParts());
    EXPECT_EQ(model.GetColours()[0], 0x00D9D9D9);
    // This colour has a non-zero top byte, so the table must keep all 32 bits of a catalogue
    // colour and not just the lower three bytes.
    EXPECT_EQ(model.GetColours()[597], 0x04D9D9D9);
    // A new model has no parts waiting for holes and counts as built, unlike a loaded one, which
    // reports false until BuildHoles has run.
    EXPECT_TRUE(model.AreHolesBuilt());
}

TEST_F(ModelTest, SavedSchemeAndSetShapeANewModel)
{
    Profile().SetInt(u"Settings", u"DefaultScheme", 2);
    // The section name ends with the chosen scheme's number, and the key is the part's catalogue
    // text, not its index. Index 1 gets no entry here, which is why it keeps the catalogue's
    // colour below.
    Profile().SetInt(u"Schemes\\2", GetCatalogueText(0, 5), 0x0000FF);
    Profile().SetInt(u"Settings", u"DefaultSet", 0);
    // A quantity of -1 still makes the part available. Index 0 is not named in the set, so once a
    // set is chosen it is unavailable.
    Profile().SetInt(u"Sets\\0", GetCatalogueText(238, 5), -1);

    CModel model(&m_document);
    EXPECT_EQ(model.GetColours()[0], 0x0000FF);
    EXPECT_EQ(model.GetColours()[1], int32_t(GetCatalogueColour(1)));
    EXPECT_FALSE(model.GetAllParts());
    EXPECT_TRUE(model.IsPartAvailable(238));
    EXPECT_FALSE(model.IsPartAvailable(0));

    // A scheme number without a section gives the catalogue's colours.
    Profile().SetInt(u"Settings", u"DefaultScheme", 5);
    // This model has no document and still reads its scheme from the profile; only writing back
    // depends on the document.
    CModel other;
    EXPECT_EQ(other.GetColours()[0], 0x00D9D9D9);
}

TEST_F(ModelTest, OnlyADocumentsOwnModelWritesTheDefaultKindsBack)
{
    {
        // The inner scope ends the model's life before the profile is read, so anything the
        // destructor writes would be seen by the checks.
        CModel thumbnail;
        thumbnail.SetNutType(1);
        thumbnail.SetBoltType(1);
    }
    // The fallback -7 is no possible kind, so getting it back proves that the key was never
    // written.
    EXPECT_EQ(Profile().GetInt(u"Settings", u"NutType", -7), -7);
    EXPECT_EQ(Profile().GetInt(u"Settings", u"BoltType", -7), -7);
    {
        CModel model(&m_document);
        model.CreatePart(240, false); // an Allen bolt added makes it the default
    }
    // The nut kind is written as well, although only the bolt kind changed in this model.
    EXPECT_EQ(Profile().GetInt(u"Settings", u"NutType", -7), 0);
    EXPECT_EQ(Profile().GetInt(u"Settings", u"BoltType", -7), 1);
}

TEST_F(ModelTest, FactoryGivesNothingForIndexesWithoutAClass)
{
    CModel model(&m_document);
    // The list mixes a negative index, a very large one and several in between. Both values of the
    // standalone flag must give null for them instead of throwing.
    for (int index : {1014, -1, 70, 1017, 1016, 100000})
    {
        EXPECT_EQ(model.CreatePart(index, false), nullptr) << index;
        EXPECT_EQ(model.CreatePart(index, true), nullptr) << index;
    }
    // A class the families have not registered yet builds nothing either.
    EXPECT_EQ(model.CreatePart(1013, false), nullptr);
    // A failed creation must not use up a place in the object table.
    EXPECT_EQ(model.GetObjectCount(), 0u);
}

TEST_F(ModelTest, EveryRegisteredIndexBuildsItsOwnClass)
{
    CModel model(&m_document);
    int built = 0;
    for (int index = 0; index < kCatalogueSize; ++index)
    {
        const SPartClass* entry = FindPartClassByIndex(index);
        // Table entries whose class has not been registered have no create function and are passed
        // over, so the loop also works with only a few classes present.
        if (!entry || !entry->create)
            continue;
        for (bool standalone : {false, true})
        {
            std::unique_ptr<CPart> part = model.CreatePart(index, standalone);
            if (!part)
                continue;
            ++built;
            EXPECT_EQ(part->GetCatalogueIndex(), index);
            EXPECT_STREQ(part->GetRuntimeClass()->m_className, entry->name);
            // A standalone part belongs to no model and so has no colour table to take from: its
            // colour is -1. A part built for the model starts with the model's colour for its
            // index.
            EXPECT_EQ(part->GetModel(), standalone ? nullptr : &model);
            EXPECT_EQ(part->GetColour(), standalone ? -1 : model.GetColours()[size_t(index)]);
        }
    }
    // Seven test classes built in two ways give 14. The bound is a minimum, since further
    // registered classes would add to it, and it keeps the loop from passing without having built
    // anything.
    EXPECT_GE(built, 14);
}

TEST_F(ModelTest, NutsAndBoltsMakeTheirKindTheDefault)
{
    CModel model(&m_document);
    // The steps run in order on one model, so each row holds the kinds after all rows up to it.
    // For example 240 sets the bolt kind to 1, and it stays 1 through 238, 0 and the standalone
    // 239 until 239 is built for the model.
    struct Step
    {
        int index;
        bool standalone;
        int32_t nut;
        int32_t bolt;
    } steps[] = {
        {241, true, 0, 0},  // a probe that asks whether it may be added does not count
        {241, false, 1, 0}, //
        {240, false, 1, 1}, //
        {238, false, 0, 1}, //
        {0, false, 0, 1},   // other parts leave the kinds
        {239, true, 0, 1},  //
        {239, false, 0, 0}, //
    };
    for (const Step& step : steps)
    {
        // The part is dropped at once: the default kind changes when the part is created, not when
        // it is entered in the model.
        model.CreatePart(step.index, step.standalone);
        EXPECT_EQ(model.GetNutType(), step.nut) << step.index;
        EXPECT_EQ(model.GetBoltType(), step.bolt) << step.index;
    }
    EXPECT_EQ(model.GetDefaultNutIndex(), 238);
}

TEST_F(ModelTest, HoleClickBuildsTheChosenRodOrTheDefaultBolt)
{
    CModel model(&m_document);
    CFakeView view(&model, &m_document);

    view.m_chosenPartKind = 51; // axle rod: goes into holes
    std::unique_ptr<CPart> probe = model.CreateInsertablePart(&view, true);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->GetCatalogueIndex(), 51);
    EXPECT_EQ(probe->GetModel(), nullptr);
    // A probe only asks what would be inserted, so it must leave no undo step behind.
    EXPECT_TRUE(m_document.m_undoSteps.empty());

    std::unique_ptr<CPart> rod = model.CreateInsertablePart(&view, false);
    EXPECT_EQ(rod->GetModel(), &model);
    // The call that really adds records exactly one step, and it does so before the part is
    // entered in the model.
    EXPECT_EQ(m_document.m_undoSteps, std::vector<int32_t>{257});

    // A strip does not go into holes: the default bolt does.
    view.m_chosenPartKind = 0;
    // No bolt has been built for the model yet, so the default bolt kind is still 0, which stands
    // for index 239.
    EXPECT_EQ(model.CreateInsertablePart(&view, false)->GetCatalogueIndex(), 239);
    model.CreatePart(240, false);
    // With no part chosen at all the result is the default bolt again, now 240 because of the line
    // above.
    view.m_chosenPartKind = -1;
    std::unique_ptr<CPart> bolt = model.CreateInsertablePart(&view, true);
    EXPECT_EQ(bolt->GetCatalogueIndex(), 240);
    // The default bolt always belongs to the model, even for a probe.
    EXPECT_EQ(bolt->GetModel(), &model);

    // A probe of the plain bolt leaves the Allen bolt the default; the bolt
    // added makes the plain one the default again.
    view.m_chosenPartKind = 239;
    model.CreateInsertablePart(&view, true);
    EXPECT_EQ(model.GetBoltType(), 1);
    model.CreateInsertablePart(&view, false);
    EXPECT_EQ(model.GetBoltType(), 0);
}

TEST_F(ModelTest, IdsStayFindableBeyondSixteenBits)
{
    CModel model;
    std::vector<std::unique_ptr<CHole>> objects;
    // More than twice the 65536 values that 16 bits can hold, so an id cut to that width would
    // find the wrong object.
    constexpr int kCount = 150000;
    objects.reserve(kCount);
    for (int i = 0; i < kCount; ++i)
    {
        objects.push_back(std::make_unique<CHole>());
        // Registering hands out the id but does not set it on the object, so the caller must do
        // that. In a new model the ids run from 0 without gaps, which is why the last object is
        // found under kCount - 1.
        objects.back()->SetId(model.RegisterObject(objects.back().get()));
    }
    // Steps of 997 spread 151 lookups over the whole range instead of testing all 150000.
    for (int i = 0; i < kCount; i += 997)
        EXPECT_EQ(model.FindObject(objects[size_t(i)]->GetId()), objects[size_t(i)].get()) << i;
    EXPECT_EQ(model.FindObject(kCount - 1), objects.back().get());
    EXPECT_EQ(model.GetObjectCount(), size_t(kCount));

    // An id no longer held by an object leaves the newer holder alone.
    model.UnregisterObject(5, objects[6].get());
    EXPECT_EQ(model.FindObject(5), objects[5].get());
    model.UnregisterObject(5);
    EXPECT_EQ(model.FindObject(5), nullptr);
    // Releasing an id that is already free must be harmless, as must looking up one that was never
    // given out.
    model.UnregisterObject(5);
    EXPECT_EQ(model.FindObject(kCount), nullptr);
}

TEST_F(ModelTest, ValidPartsAreLivePartsUnderThisModel)
{
    CModel model(&m_document);
    CModel other(&m_document);
    CPart* part = Add(model, 0);
    CPart* foreign = Add(other, 0);
    // Built for the model but never entered with AddToModel, so the model knows it yet does not
    // list it. The probe below lacks even the model pointer.
    std::unique_ptr<CPart> loose = model.CreatePart(0, false);
    std::unique_ptr<CPart> probe = model.CreatePart(0, true);

    EXPECT_TRUE(model.IsValidPart(part));
    EXPECT_FALSE(model.IsValidPart(foreign));
    EXPECT_FALSE(model.IsValidPart(loose.get())); // not in the parts list
    EXPECT_FALSE(model.IsValidPart(probe.get()));
    EXPECT_FALSE(model.IsValidPart(nullptr));

    // A slave whose master is in the list counts; it is asked through the
    // master, as a sub-part would be.
    loose->SetMaster(part);
    loose->SetAttachmentMode(CPart::kFixed);
    EXPECT_TRUE(model.IsValidPart(loose.get()));

    // A pointer to a deleted part is recognised without being read.
    const CPart* stale = part;
    // The slave goes before its master, so it never refers to a part that has been deleted.
    loose.reset();
    // An assertion that stops the test, as the stale pointer below means something only if the
    // part is really gone.
    ASSERT_EQ(part->Delete(nullptr, &model), 1);
    EXPECT_FALSE(model.IsValidPart(stale));
}

TEST_F(ModelTest, BallPositionIsTakenByABallWithTheSameMatrix)
{
    CModel model(&m_document);
    CPart* ball = Add(model, 604);
    std::unique_ptr<CPart> candidate = model.CreatePart(604, false);
    EXPECT_FALSE(model.IsBallPositionFree(candidate.get()));

    float moved[16];
    // The matrices are compared with a tolerance: a shift of 0.00002 makes the position free,
    // while one of 0.000005 further down still counts as the same place.
    MakeTranslationMatrix(moved, CTriplet(0, 0, 2e-5));
    candidate->SetMatrix(moved);
    EXPECT_TRUE(model.IsBallPositionFree(candidate.get()));

    MakeTranslationMatrix(moved, CTriplet(0, 0, 5e-6));
    candidate->SetMatrix(moved);
    EXPECT_FALSE(model.IsBallPositionFree(candidate.get()));
    // A quarter turn about z without a shift. The candidate lies within the tolerance in position,
    // so it is the rotation alone that makes the place free.
    ball->SetMatrix(std::array<float, 16>{0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}.data());
    EXPECT_TRUE(model.IsBallPositionFree(candidate.get()));
}

// A model with what every record carries: parts newest first, blocks, a
// changed colour, a part set, kinds.
class ModelRecordTest : public ModelTest
{
protected:
    // The base part must run first, because building the model needs the services and the part
    // classes.
    void SetUp() override
    {
        ModelTest::SetUp();
        m_model = std::make_unique<CModel>(&m_document);
        m_strip = Add(*m_model, 0);
        m_bolt = Add(*m_model, 240);
        m_ball = Add(*m_model, 604);
        CBlock* roof = m_model->GetBlocks()->FindOrCreate(u"Roof");
        m_strip->SetBlock(m_model->GetFirstBlock());
        m_bolt->SetBlock(roof);
        m_ball->SetBlock(roof);
        m_model->SetCurrentBlock(roof);
        // The table is copied, changed and set back as a whole. The entries 3 and 1016 become
        // different from the catalogue's colours, so a load that only fell back to the defaults
        // would be noticed.
        CModel::CIndexTable colours = m_model->GetColours();
        colours[3] = 0x00ABCDEF;
        colours[1016] = -1;
        m_model->SetColours(colours);
        CModel::CIndexTable quantities{};
        quantities[0] = 4;
        quantities[238] = -1;
        // The false says that not all parts are available, which is what makes the quantities part
        // of the stored record.
        m_model->SetQuantities(quantities, false);
        // The bolt kind is already 1 from adding index 240 above. Setting the nut kind as well
        // makes both differ from the 0 they would have if they were lost in storing.
        m_model->SetNutType(1);
        float placed[16];
        MakeTranslationMatrix(placed, CTriplet(1.5, -2, 0.25));
        m_bolt->SetMatrix(placed);
    }
    void TearDown() override
    {
        // The model belongs to a document and writes its kinds to the profile at the end, so it
        // has to go while the services are still installed.
        m_model.reset();
        ModelTest::TearDown();
    }

    // Checks what must survive in all three archive forms. Ids and the current block are left to
    // the callers, because they depend on the form. A failed assertion in here returns only from
    // this helper, and the calling test goes on.
    void ExpectSameContent(CModel& loaded)
    {
        ASSERT_EQ(loaded.GetPartCount(), 3u);
        std::vector<int> indexes;
        for (const auto& part : loaded.GetParts())
        {
            indexes.push_back(part->GetCatalogueIndex());
            EXPECT_EQ(part->GetModel(), &loaded);
        }
        // The strip was added first and the ball last, so a list kept newest first reads 604, 240,
        // 0. The next line relies on this to find the bolt in second place.
        EXPECT_EQ(indexes, (std::vector<int>{604, 240, 0}));
        CPart* bolt = std::next(loaded.GetParts().begin())->get();
        float a[16], b[16];
        // Compared bit for bit, since storing must not round the matrix.
        EXPECT_EQ(std::memcmp(bolt->GetMatrix(a), m_bolt->GetMatrix(b), sizeof(a)), 0);
        EXPECT_EQ(bolt->GetColour(), m_bolt->GetColour());
        EXPECT_EQ(bolt->GetOwnShade(), m_bolt->GetOwnShade());
        ASSERT_EQ(loaded.GetBlockCount(), 2u);
        EXPECT_EQ(loaded.GetBlocks()->GetAt(1)->GetName(), u"Roof");
        // Compared with the loaded model's own block, which shows that the part was linked to the
        // new object and not to one of the source model.
        EXPECT_EQ(bolt->GetBlock(), loaded.GetBlocks()->GetAt(1));
        EXPECT_EQ(loaded.GetParts().back()->GetBlock(), loaded.GetFirstBlock());
        EXPECT_EQ(loaded.GetColours(), m_model->GetColours());
        EXPECT_FALSE(loaded.GetAllParts());
        EXPECT_EQ(loaded.GetSetQuantities(), m_model->GetSetQuantities());
        EXPECT_EQ(loaded.GetNutType(), 1);
        EXPECT_EQ(loaded.GetBoltType(), 1);
        EXPECT_FALSE(loaded.AreHolesBuilt());
        // A loaded model belongs to no document, whatever the source model had.
        EXPECT_EQ(loaded.GetDocument(), nullptr);
    }

    std::unique_ptr<CModel> m_model;
    // These three point at parts that m_model owns and are not to be used once it is reset.
    CPart* m_strip = nullptr;
    CPart* m_bolt = nullptr;
    CPart* m_ball = nullptr;
};

TEST_F(ModelRecordTest, FileKeepsTheContentAndRenumbers)
{
    std::unique_ptr<CModel> loaded = Load(Store(*m_model, CArchive::Form::file), CArchive::Form::file);
    ExpectSameContent(*loaded);
    // Ids are the loaded model's own; the first block is current.
    EXPECT_EQ(loaded->GetNextId(), 3);
    EXPECT_EQ(loaded->GetCurrentBlock(), loaded->GetFirstBlock());
    loaded->BuildHoles();
    // The three parts took ids 0 to 2 on loading. Building two holes for each uses six more, so
    // the next id is 9.
    EXPECT_EQ(loaded->GetNextId(), 9);
    EXPECT_TRUE(loaded->AreHolesBuilt());
}

TEST_F(ModelRecordTest, UndoSnapshotKeepsRunTimeState)
{
    std::unique_ptr<CModel> snapshot = Load(Store(*m_model, CArchive::Form::memory), CArchive::Form::memory);
    ExpectSameContent(*snapshot);
    // The current block was set to Roof, the second one, so this tells the kept state from the
    // fallback to the first block.
    EXPECT_EQ(snapshot->GetCurrentBlock(), snapshot->GetBlocks()->GetAt(1));
    EXPECT_EQ(snapshot->GetNextId(), m_model->GetNextId());
    EXPECT_EQ(snapshot->GetObjectCount(), m_model->GetObjectCount());
    for (const auto& part : snapshot->GetParts())
    {
        EXPECT_EQ(snapshot->FindObject(part->GetPartId()), part.get());
        // Holes are findable straight after loading here, without BuildHoles, because the snapshot
        // brings their ids with it.
        for (auto& hole : part->GetHoles())
            EXPECT_EQ(snapshot->FindObject(hole->GetId()), hole.get());
    }
}

// Ids given out and let go leave the next id far above the objects' count:
// the snapshot tells each object's own id by an array while the ids lie
// close, by the id map while they do not, and leaves them all to its table
// beyond that. Each way gives back every object under its id.
TEST_F(ModelRecordTest, UndoSnapshotKeepsIdsHoweverFarApartTheyLie)
{
    // The model is the same in all passes, so the gaps add up and each pass leaves one more part
    // in it. By the last pass the next id lies above 265560.
    for (const int gap : {0, 65560, 200000})
    {
        SCOPED_TRACE("gap " + std::to_string(gap));
        // Registering null gives out an id without an object, and releasing it at once leaves a
        // hole in the numbering. The object count stays the same while the next id grows by one.
        for (int i = 0; i < gap; ++i)
            m_model->UnregisterObject(m_model->RegisterObject(nullptr));
        CPart* late = Add(*m_model, 0);
        std::unique_ptr<CModel> snapshot = Load(Store(*m_model, CArchive::Form::memory), CArchive::Form::memory);
        EXPECT_EQ(snapshot->GetNextId(), m_model->GetNextId());
        EXPECT_EQ(snapshot->GetObjectCount(), m_model->GetObjectCount());
        // Both lists are walked side by side, so the comparison also proves that the order of the
        // parts is kept. The assertion in the loop guards the iterator before it is read.
        auto original = m_model->GetParts().begin();
        for (const auto& part : snapshot->GetParts())
        {
            ASSERT_NE(original, m_model->GetParts().end());
            EXPECT_EQ(part->GetPartId(), (*original)->GetPartId());
            EXPECT_EQ(snapshot->FindObject(part->GetPartId()), part.get());
            for (auto& hole : part->GetHoles())
                EXPECT_EQ(snapshot->FindObject(hole->GetId()), hole.get());
            ++original;
        }
        EXPECT_EQ(m_model->FindObject(late->GetPartId()), late);
    }
}

TEST_F(ModelRecordTest, ClipboardCopyCarriesNoRunTimeState)
{
    std::unique_ptr<CModel> pasted =
        Load(Store(*m_model, CArchive::Form::clipboard), CArchive::Form::clipboard);
    ExpectSameContent(*pasted);
    EXPECT_EQ(pasted->GetCurrentBlock(), pasted->GetFirstBlock());
    // Only the three parts took an id, as after loading a file.
    EXPECT_EQ(pasted->GetNextId(), 3);
}

TEST_F(ModelRecordTest, AllPartsSetStoresNoQuantities)
{
    // The quantities are handed over unchanged, 4 for index 0 among them, and only the flag
    // becomes true. The zero below therefore shows that they were left out of the record.
    m_model->SetQuantities(m_model->GetSetQuantities(), true);
    std::unique_ptr<CModel> loaded = Load(Store(*m_model, CArchive::Form::file), CArchive::Form::file);
    EXPECT_TRUE(loaded->GetAllParts());
    // Nothing was stored, so the loaded model keeps its own (zero) counts.
    EXPECT_EQ(loaded->GetSetQuantities()[0], 0);
}

// Both tables are string maps of catalogue keys to decimal texts, in key
// order, a key named twice taking the later index's value.
TEST_F(ModelRecordTest, ColourAndSetTablesAreStringMapsInKeyOrder)
{
    std::map<std::u16string, std::u16string> colours, quantities;
    // The map puts the keys in order, and assigning through the index operator lets a later index
    // overwrite an earlier one with the same key.
    for (int i = 0; i < kCatalogueSize; ++i)
    {
        const std::string colour = std::to_string(m_model->GetColours()[size_t(i)]);
        colours[GetCatalogueText(i, 5)] = std::u16string(colour.begin(), colour.end());
        // The set's table has entries only for indexes that are parts, so it can be shorter than
        // the table of colours.
        if (CModel::IsCataloguePart(i))
        {
            const std::string quantity = std::to_string(m_model->GetSetQuantities()[size_t(i)]);
            quantities[GetCatalogueText(i, 5)] = std::u16string(quantity.begin(), quantity.end());
        }
    }
    CArchive tables(CArchive::Mode::store, CArchive::Form::file);
    WriteStringMap(tables, colours);
    // The flag for all parts lies between the two tables. With it in place the expected bytes form
    // one unbroken run, which the search below must find whole.
    tables << int32_t(0);
    WriteStringMap(tables, quantities);
    const std::vector<uint8_t> expected = tables.TakeBytes();

    for (CArchive::Form form : {CArchive::Form::file, CArchive::Form::memory})
    {
        const std::vector<uint8_t> bytes = Store(*m_model, form);
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), expected.begin(), expected.end()), bytes.end())
            << "form " << int(form);
    }
}

TEST_F(ModelRecordTest, FileBeginsWithTheModelsClassTag)
{
    const std::vector<uint8_t> bytes = Store(*m_model, CArchive::Form::file);
    // The comparison goes past the class name into the first field of the record, the count of
    // parts, which is three here.
    const uint8_t head[] = {0xFF, 0xFF, 0x00, 0x00, 0x06, 0x00, 'C', 'M', 'o', 'd', 'e', 'l', 0x03, 0x00};
    ASSERT_GE(bytes.size(), sizeof(head));
    EXPECT_EQ(std::memcmp(bytes.data(), head, sizeof(head)), 0);
}

TEST_F(ModelRecordTest, TruncatedDataFailsWithTheArchiveError)
{
    const std::vector<uint8_t> bytes = Store(*m_model, CArchive::Form::file);
    // The sizes cut the data at nothing at all, one byte short of the head checked in the test
    // above, twice in the middle, and just before the last byte. Even one missing byte has to
    // raise an exception instead of giving back a partly filled model.
    for (size_t size : {size_t(0), size_t(13), bytes.size() / 3, bytes.size() / 2, bytes.size() - 1})
    {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + ptrdiff_t(size));
        EXPECT_THROW(Load(cut, CArchive::Form::file), CArchiveException) << size;
    }
}

// ---- records of older file versions ----

// Writes a record under a stored class name in a layout the current classes
// no longer write.
class CLegacyRecord : public CObject
{
public:
    // The record carries a runtime class of its own, filled with the name to be stored. The
    // archive asks the object for its class when writing, so the bytes name the real class while
    // the given function decides the fields.
    CLegacyRecord(const char* className, std::function<void(CArchive&)> write)
        : m_class{className, 0, kVersionableSchema, &Nothing, nullptr}, m_write(std::move(write))
    {
    }
    const CRuntimeClass* GetRuntimeClass() const override { return &m_class; }
    void Serialize(CArchive& ar) override { m_write(ar); }

private:
    // These objects are only ever written, so creating one from its class gives null.
    static CObject* Nothing() { return nullptr; }

    CRuntimeClass m_class;
    std::function<void(CArchive&)> m_write;
};

// The values one part of an old record is written with. Which of them reach the bytes depends on
// the version: the second colour from 3, links from 4, the shade from 5, the third colour from 21.
struct SLegacyPart
{
    int32_t colour = 0x00123456;
    // Used below version 7, where the colour was four floats. Loading turns it into 0x00007FFF:
    // 1.0 becomes 0xFF in the lowest byte, 0.5 becomes 127.5 cut to 0x7F in the next, and 0.0
    // becomes 0.
    float rgba[4] = {1.0f, 0.5f, 0.0f, 1.0f};
    int32_t secondColour = 0x00222222;
    int32_t thirdColour = 0x00333333;
    // One thirty-second is exact in binary, so a test can compare the loaded value for equality.
    float shade = 0.03125f;
    bool linkToPrevious = false;
    bool withModel = true;
};

// What WriteLegacy puts into the model record. Fields that the chosen version does not know are
// ignored, so one set of values can serve several versions.
struct SLegacyModel
{
    int32_t version = kCurrentFileVersion;
    std::vector<SLegacyPart> parts;
    int32_t nutType = 1;
    int32_t boltType = 1;
    std::map<std::u16string, std::u16string> colourMap;
    // Written for versions 2 to 8 only, in the order of the old catalogue's indexes. From version
    // 9 the map takes its place.
    std::vector<uint32_t> oldColours;
    // Zero means that a table of quantities follows; any other value ends this part of the record.
    int32_t allParts = 0;
    std::map<std::u16string, std::u16string> quantities;
    // Written in this order in place of the maps when not empty, as a file
    // another writer made may hold them: keys twice, keys of no catalogue part.
    std::vector<std::pair<std::u16string, std::u16string>> colourPairs;
    std::vector<std::pair<std::u16string, std::u16string>> quantityPairs;
    // Only the counts of these three are written, with no records behind them, so they have to
    // stay 0 for the bytes to be readable.
    uint32_t units = 0;
    uint32_t engagements = 0;
    uint32_t motions = 0;
    bool withBlocks = true;
};

// The bytes a program of that file version wrote for such a model.
void WriteStringPairs(CArchive& ar, const std::vector<std::pair<std::u16string, std::u16string>>& pairs)
{
    // Gives the pairs in the order they are listed. A map could not do this, as it sorts its keys
    // and holds each of them once.
    ar.WriteCount(uint32_t(pairs.size()));
    for (const auto& [key, value] : pairs)
        ar << key << value;
}

// Sets up one writer object per record and only then stores the model, whose function writes the
// parts, and theirs the holes. The version picks the fields on the way.
std::vector<uint8_t> WriteLegacy(const SLegacyModel& legacy)
{
    const int32_t v = legacy.version;
    CArchive ar(CArchive::Mode::store, CArchive::Form::file);
    CLegacyRecord block("CBlock", [](CArchive& a) { a << std::u16string(u"Default"); });
    CLegacyRecord blocks("CBlocks",
                         [&](CArchive& a)
                         {
                             a.WriteCount(1);
                             a.WriteObject(&block);
                         });
    CLegacyRecord units("CUnits", [&](CArchive& a) { a.WriteCount(legacy.units); });
    std::vector<std::unique_ptr<CLegacyRecord>> holes;
    std::vector<std::unique_ptr<CLegacyRecord>> parts;
    // The parts are captured by reference while the list is still empty. They are filled in below,
    // before the model is written at the end.
    CLegacyRecord model("CModel",
                        [&](CArchive& a)
                        {
                            a.WriteCount(uint32_t(parts.size()));
                            for (auto& part : parts)
                                a.WriteObject(part.get());
                            a.WriteObject(legacy.withBlocks ? &blocks : nullptr);
                            a.WriteObject(&units);
                            if (v >= 10)
                                a << legacy.nutType << legacy.boltType;
                            // The colours have three forms: pairs or a map from version 9, a plain
                            // array from 2 to 8, and nothing at all in version 1.
                            if (v >= 9 && !legacy.colourPairs.empty())
                                WriteStringPairs(a, legacy.colourPairs);
                            else if (v >= 9)
                                WriteStringMap(a, legacy.colourMap);
                            else if (v >= 2)
                            {
                                a.WriteCount(uint32_t(legacy.oldColours.size()));
                                for (uint32_t colour : legacy.oldColours)
                                    a << colour;
                            }
                            if (v >= 11)
                            {
                                a << legacy.allParts;
                                if (legacy.allParts == 0 && !legacy.quantityPairs.empty())
                                    WriteStringPairs(a, legacy.quantityPairs);
                                else if (legacy.allParts == 0)
                                    WriteStringMap(a, legacy.quantities);
                            }
                            if (v >= 15)
                                a.WriteCount(legacy.engagements);
                            if (v >= 17)
                            {
                                a.WriteCount(legacy.motions);
                                a << 2.5f << int32_t(-1);
                            }
                        });
    for (size_t i = 0; i < legacy.parts.size(); ++i)
    {
        // A copy, because the functions run only after this loop is over. What changes from pass
        // to pass is captured by value, while the model and the block live until the end of the
        // function and are captured by reference.
        const SLegacyPart p = legacy.parts[i];
        holes.push_back(std::make_unique<CLegacyRecord>("CHole",
                                                        [](CArchive& a)
                                                        {
                                                            a.WriteObject(nullptr);
                                                            a << 0.0 << 0.0 << 0.0;
                                                        }));
        CLegacyRecord* hole = holes.back().get();
        // Read before the new part is appended, so it is the part of the pass before. The first
        // part has none, and a link asked for there would be written as null.
        CLegacyRecord* previous = i > 0 ? parts.back().get() : nullptr;
        const bool withBlocks = legacy.withBlocks;
        parts.push_back(
            std::make_unique<CLegacyRecord>("C001",
                                            [&model, &block, hole, previous, v, p, i, withBlocks](CArchive& a)
                                            {
                                                a.WriteCount(1);
                                                a.WriteObject(hole);
                                                if (v >= 4)
                                                {
                                                    a.WriteCount(p.linkToPrevious ? 1 : 0);
                                                    if (p.linkToPrevious)
                                                        a.WriteObject(previous);
                                                }
                                                a.WriteObject(nullptr);
                                                if (v >= 7)
                                                    a << p.colour;
                                                else
                                                    a << p.rgba[0] << p.rgba[1] << p.rgba[2] << p.rgba[3];
                                                float matrix[16];
                                                // Part number i stands at x = i, so the parts lie at
                                                // different places.
                                                MakeTranslationMatrix(matrix, CTriplet(double(i), 0, 0));
                                                a.Write(matrix, sizeof(matrix));
                                                // The model is still being written at this point.
                                                // The archive must therefore store a reference to an
                                                // object it has already begun, or parts and model
                                                // would write each other without end.
                                                a.WriteObject(p.withModel ? &model : nullptr);
                                                a.WriteObject(withBlocks ? &block : nullptr);
                                                a << int32_t(0);
                                                if (v >= 3)
                                                    a << p.secondColour;
                                                if (v >= 21)
                                                    a << p.thirdColour;
                                                if (v >= 5)
                                                    a << p.shade;
                                            }));
    }
    ar.WriteObject(&model);
    return ar.TakeBytes();
}

TEST_F(ModelTest, FileVersionsGateThePartRecord)
{
    // The versions lie on both sides of each change: 2 and 3 for the second colour, 3 and 4 for
    // links, 4 and 5 for the shade, 5 and 7 for the form of the colour, 20 and 21 for the third
    // colour. Colours the record lacks are expected as -1.
    struct Case
    {
        int32_t version;
        int32_t colour;
        int32_t secondColour;
        int32_t thirdColour;
        bool shadeStored;
        size_t links;
    } cases[] = {
        {2, 0x00007FFF, -1, -1, false, 0},           {3, 0x00007FFF, 0x222222, -1, false, 0},
        {4, 0x00007FFF, 0x222222, -1, false, 1},     {5, 0x00007FFF, 0x222222, -1, true, 1},
        {7, 0x123456, 0x222222, -1, true, 1},        {20, 0x123456, 0x222222, -1, true, 1},
        {21, 0x123456, 0x222222, 0x333333, true, 1}, {23, 0x123456, 0x222222, 0x333333, true, 1},
    };
    for (const Case& c : cases)
    {
        SLegacyModel legacy;
        legacy.version = c.version;
        legacy.parts.resize(2);
        legacy.parts[1].linkToPrevious = true;
        std::unique_ptr<CModel> model;
        ASSERT_NO_THROW(model = Load(WriteLegacy(legacy), CArchive::Form::file, c.version)) << c.version;
        ASSERT_EQ(model->GetPartCount(), 2u);
        // The last part in the list is the second one stored, which is the one that carries the
        // link.
        CPart* part = model->GetParts().back().get();
        EXPECT_EQ(part->GetColour(), c.colour) << c.version;
        EXPECT_EQ(part->GetSecondColour(), c.secondColour) << c.version;
        EXPECT_EQ(part->GetThirdColourValue(), c.thirdColour) << c.version;
        if (c.shadeStored)
            EXPECT_EQ(part->GetOwnShade(), 0.03125f) << c.version;
        else
            EXPECT_LE(std::abs(part->GetOwnShade()), 1.0f / 30.0f + 1e-6f) << c.version;
        EXPECT_EQ(part->GetLinkedParts().size(), c.links) << c.version;
        EXPECT_EQ(model->FindObject(part->GetPartId()), part);
        EXPECT_EQ(part->GetBlock(), model->GetFirstBlock());
        // The stored record had one hole, and that one is kept, although the class places two when
        // it builds a part anew.
        EXPECT_EQ(part->GetHoles().size(), 1u);
    }
}

TEST_F(ModelTest, FileVersionsGateTheModelRecord)
{
    const std::u16string keyOf3 = GetCatalogueText(3, 5);
    const std::u16string keyOf0 = GetCatalogueText(0, 5);
    // The rows lie around the versions at which the record grew: the colour array at 2, the string
    // map at 9, the kinds at 10 and the part set at 11. Before 11 there is no flag, and all parts
    // are available.
    struct Case
    {
        int32_t version;
        int32_t kinds;     // the stored nut and bolt kinds, or the defaults
        int32_t colourOf3; // from the map, the old array, or the scheme
        bool allParts;
    } cases[] = {
        {1, 0, 0x00D9D9D9, true},   {2, 0, 0x00000011, true},   {8, 0, 0x00000011, true},
        {9, 0, 0x00000022, true},   {10, 1, 0x00000022, true},  {11, 1, 0x00000022, false},
        {15, 1, 0x00000022, false}, {17, 1, 0x00000022, false}, {23, 1, 0x00000022, false},
    };
    for (const Case& c : cases)
    {
        SLegacyModel legacy;
        legacy.version = c.version;
        legacy.parts.resize(1);
        // Old index 3 is index 10; the array starts 0, 1, 2, 10.
        legacy.oldColours = {0x01, 0x02, 0x03, 0x11};
        // The texts are decimal numbers: 34 is the 0x22 of the table above. A leading blank and
        // trailing letters are tolerated, so the second text is read as -1.
        legacy.colourMap = {{keyOf3, u"34"}, {keyOf0, u" -1xyz"}};
        legacy.quantities = {{keyOf0, u"7"}};
        std::unique_ptr<CModel> model;
        ASSERT_NO_THROW(model = Load(WriteLegacy(legacy), CArchive::Form::file, c.version)) << c.version;
        EXPECT_EQ(model->GetNutType(), c.kinds) << c.version;
        EXPECT_EQ(model->GetBoltType(), c.kinds) << c.version;
        // The old array's fourth value lands at index 10, the map's at index 3. Version 1 stores
        // neither, so index 3 then shows the scheme's colour.
        const int32_t colour =
            c.version >= 2 && c.version <= 8 ? model->GetColours()[10] : model->GetColours()[3];
        EXPECT_EQ(colour, c.colourOf3) << c.version;
        if (c.version >= 9)
        {
            EXPECT_EQ(model->GetColours()[0], -1) << c.version;
            // Keys the map lacks keep the scheme's colour.
            EXPECT_EQ(model->GetColours()[4], 0x00D9D9D9) << c.version;
        }
        EXPECT_EQ(model->GetAllParts(), c.allParts) << c.version;
        if (!c.allParts)
        {
            EXPECT_EQ(model->GetSetQuantities()[0], 7) << c.version;
            // A part the stored set does not name has a quantity of 0.
            EXPECT_EQ(model->GetSetQuantities()[1], 0) << c.version;
        }
    }
}

// A key stored twice takes the later value; a key of no catalogue entry, or
// of no part in the set's table, changes nothing.
TEST_F(ModelTest, TablesTakeTheLaterValueOfAKeyStoredTwice)
{
    const std::u16string keyOf3 = GetCatalogueText(3, 5);
    const std::u16string keyOf0 = GetCatalogueText(0, 5);
    SLegacyModel legacy;
    legacy.parts.resize(1);
    // The key of index 3 comes first with 5 and last with 34, so 34 must win. The unknown key
    // between them must neither fail the load nor shift the pairs after it.
    legacy.colourPairs = {{keyOf3, u"5"}, {u"no such key", u"9"}, {keyOf0, u"6"}, {keyOf3, u"34"}};
    legacy.quantityPairs = {{keyOf0, u"7"}, {u"no such key", u"9"}, {keyOf0, u"8"}};
    std::unique_ptr<CModel> model;
    ASSERT_NO_THROW(model = Load(WriteLegacy(legacy), CArchive::Form::file, kCurrentFileVersion));
    EXPECT_EQ(model->GetColours()[3], 34);
    EXPECT_EQ(model->GetColours()[0], 6);
    EXPECT_EQ(model->GetColours()[4], 0x00D9D9D9);
    ASSERT_FALSE(model->GetAllParts());
    EXPECT_EQ(model->GetSetQuantities()[0], 8);
    EXPECT_EQ(model->GetSetQuantities()[1], 0);
}

TEST_F(ModelTest, OldColourArrayLongerThanTheOldCatalogueFails)
{
    SLegacyModel legacy;
    legacy.version = 8;
    // An array of exactly the old catalogue's size is the longest one allowed. Its last value must
    // arrive at the index the conversion table gives for the last old one.
    legacy.oldColours.assign(kOldCatalogueSize, 0x00112233);
    std::unique_ptr<CModel> model = Load(WriteLegacy(legacy), CArchive::Form::file, 8);
    EXPECT_EQ(model->GetColours()[size_t(g_oldCatalogueIndex[kOldCatalogueSize - 1])], 0x00112233);

    // One value more has no place in the conversion table, so loading must fail before looking it
    // up.
    legacy.oldColours.push_back(0);
    EXPECT_THROW(Load(WriteLegacy(legacy), CArchive::Form::file, 8), CArchiveException);
}

TEST_F(ModelTest, UnitsEngagementsAndMotionsOnPartsThatAreDroppedGoToo)
{
    CModel model(&m_document);
    CPart* kept = Add(model, 0);
    CPart* stray = Add(model, 0);
    CUnit* crank = model.NewUnit(u"Crank");
    crank->AddMaster(kept);
    crank->SetPivot(kept);
    CUnit* broken = model.NewUnit(u"Broken");
    broken->AddMaster(kept);
    // This unit has a master that stays, but its pivot is on the part that will be dropped. Losing
    // the pivot is enough for the whole unit to go.
    broken->SetPivot(stray);
    model.GetEngagements().Add(std::make_unique<CEngagement>(kept, stray));
    model.GetMotions().SetMotion(0, broken);
    model.GetMotions().SetMotion(1, crank);
    model.GetMotions().SetSpeed(2.5f);

    // A part whose record names no model is not the model's part.
    stray->SetModel(nullptr);
    const std::vector<uint8_t> bytes = Store(model, CArchive::Form::file);
    // Put back once the bytes are taken, so the source model is whole again when it is destroyed.
    stray->SetModel(&model);

    std::unique_ptr<CModel> loaded = Load(bytes, CArchive::Form::file);
    ASSERT_EQ(loaded->GetPartCount(), 1u);
    ASSERT_EQ(loaded->GetUnits()->GetCount(), 1u);
    EXPECT_EQ(loaded->GetUnits()->GetAt(0)->GetName(), u"Crank");
    EXPECT_EQ(loaded->GetUnits()->GetAt(0)->GetPivot(), loaded->GetParts().front().get());
    EXPECT_EQ(loaded->GetEngagements().GetCount(), 0u);
    // The motion loses its unit but keeps its place: the second motion is still found at 1 and has
    // not moved up to 0.
    EXPECT_EQ(loaded->GetMotions().GetMotionUnit(0), nullptr);
    EXPECT_EQ(loaded->GetMotions().GetMotionUnit(1), loaded->GetUnits()->GetAt(0));
    EXPECT_EQ(loaded->GetMotions().GetSpeed(), 2.5f);
}

TEST_F(ModelTest, DeletedPartLeavesNoUnitOrEngagementPointingAtIt)
{
    CModel model(&m_document);
    CPart* a = Add(model, 0);
    CPart* b = Add(model, 0);
    CUnit* unit = model.NewUnit(u"Arm");
    unit->AddMaster(a);
    unit->AddStop(b, true);
    unit->SetPivot(a);
    model.GetEngagements().Add(std::make_unique<CEngagement>(a, b));
    ASSERT_EQ(b->Delete(nullptr, &model), 1);
    // The part has been deleted, so its pointer serves only as a value to compare and must not be
    // followed.
    EXPECT_FALSE(unit->IsStop(b));
    EXPECT_EQ(model.GetEngagements().GetCount(), 0u);
    // What would refer to it is gone, so the model still stores cleanly.
    EXPECT_NO_THROW(Load(Store(model, CArchive::Form::memory), CArchive::Form::memory));
}

TEST_F(ModelTest, PartsThatNameNoModelAreDroppedOnLoading)
{
    SLegacyModel legacy;
    legacy.parts.resize(3);
    // The part's record holds null where the model would be named, which leaves the first and
    // third parts to be loaded.
    legacy.parts[1].withModel = false;
    legacy.parts[2].linkToPrevious = true; // links to the dropped part
    std::unique_ptr<CModel> model = Load(WriteLegacy(legacy), CArchive::Form::file);
    ASSERT_EQ(model->GetPartCount(), 2u);
    for (const auto& part : model->GetParts())
    {
        EXPECT_EQ(part->GetModel(), model.get());
        // The third part was stored with a link to the second. The link has to go with the dropped
        // part, or it would point at a deleted object.
        EXPECT_TRUE(part->GetLinkedParts().empty());
    }
}

TEST_F(ModelTest, LoadedModelWithoutBlocksGetsTheDefaultBlock)
{
    SLegacyModel legacy;
    // This stores null for the list of blocks and for the block of each part, so the loaded model
    // has to make the default block and put the parts into it.
    legacy.withBlocks = false;
    legacy.parts.resize(2);
    std::unique_ptr<CModel> model = Load(WriteLegacy(legacy), CArchive::Form::file);
    ASSERT_EQ(model->GetBlockCount(), 1u);
    EXPECT_EQ(model->GetFirstBlock()->GetName(), u"Default");
    EXPECT_EQ(model->GetCurrentBlock(), model->GetFirstBlock());
    for (const auto& part : model->GetParts())
        EXPECT_EQ(part->GetBlock(), model->GetFirstBlock());
}

} // namespace
