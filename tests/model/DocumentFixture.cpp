/*
 * Gives the document tests their common ground: small part classes, a model with something in each
 * record, a view bound to a document, and services in memory with a folder on disk. SetUp installs
 * the services before it registers the classes, and the registered factories then let AddTestPart
 * build parts by catalogue index. FillModel builds on AddTestPart and leaves out the records that
 * need three parts when there are fewer. A CDocView enters itself in its document and leaves it
 * again when destroyed, so the document has to outlive it. TearDown removes the folder and
 * uninstalls the services.
 */
#include "tests/model/DocumentFixture.h"

#include "framework/Catalogue.h"
#include "framework/Hole.h"
#include "framework/PartClassTable.h"
#include "framework/UnbendablePart.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/CoreClasses.h"
#include "model/Engagement.h"
#include "model/Model.h"
#include "model/Unit.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace
{

// Catalogue classes as the families write them, each with two holes along x.
#define TOLVANE_DOCUMENT_TEST_PART(Name, Index)                                                              \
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

// The constructor without arguments leaves out Init; the one taking a model calls it for two
// holes. PlaceHoles puts hole i at x = 0.5 * i, so at 0 and 0.5.
TOLVANE_DOCUMENT_TEST_PART(C001, 0)
TOLVANE_DOCUMENT_TEST_PART(C013, 51)
TOLVANE_DOCUMENT_TEST_PART(C037c, 241) // a nut kind: adding one makes it the model's default

template <class T> CPart* Create(CModel* model)
{
    // The class table takes a plain function pointer, so each class gets its own instance of this
    // template. The new part belongs to the caller.
    return new T(model);
}

} // namespace

void RegisterDocumentTestParts()
{
    // A failed ASSERT below leaves only this function; the caller goes on with its next line.
    RegisterCoreClasses();
    ASSERT_TRUE(RegisterPartClass("C001", TV_RUNTIME_CLASS(C001), &Create<C001>));
    ASSERT_TRUE(RegisterPartClass("C013", TV_RUNTIME_CLASS(C013), &Create<C013>));
    ASSERT_TRUE(RegisterPartClass("C037c", TV_RUNTIME_CLASS(C037c), &Create<C037c>));
}

CPart* AddTestPart(CModel& model, int index)
{
    // CreatePart hands over ownership; release gives it up here because the model owns the part
    // once it is entered. The pointer returned is only for use while that model lives.
    CPart* part = model.CreatePart(index, false).release();
    part->SetBlock(model.GetCurrentBlock());
    part->AddToModel(&model);
    return part;
}

void FillModel(CModel& model, size_t parts)
{
    CBlock* second = model.GetBlocks()->FindOrCreate(u"Second");
    // Keeps the parts in the order they were made, since the model itself lists the newest first.
    std::vector<CPart*> made;
    for (size_t i = 0; i < parts; ++i)
    {
        CPart* part = AddTestPart(model, i % 2 ? 51 : 0);
        // The last four numbers are the translation: part 3 stands at (1.5, 1, 2).
        float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, float(i) * 0.5f, 1, 2, 1};
        part->SetMatrix(matrix);
        // Parts 2, 5, 8 and so on go to the second block, so a model of three or more parts has
        // parts in both.
        if (i % 3 == 2)
            part->SetBlock(second);
        made.push_back(part);
    }
    model.ClearRedrawList();
    // The link, unit, engagement and motion use the first three parts. A model filled with fewer
    // has none of these but still gets the colours and quantities below.
    if (made.size() >= 3)
    {
        made[0]->SetColour(0x00123456);
        made[1]->Link(made[0], 1);
        CUnit* unit = model.NewUnit(u"Crank");
        unit->AddMaster(made[0]);
        unit->AddStop(made[1], true);
        unit->SetPivot(made[0]);
        unit->SetArrowMask(9);
        CEngagement* engagement = model.GetEngagements().Add(std::make_unique<CEngagement>(made[0], made[2]));
        engagement->SetKinds(CEngagement::kTranslation, CEngagement::kRotation);
        engagement->SetDirection(CEngagement::kSecondDrives);
        model.GetMotions().SetMotion(1, unit);
        model.GetMotions().SetMotionSpeed(1, 2.5f);
        model.GetMotions().SetSpeed(0.75f);
    }
    CModel::CIndexTable colours = model.GetColours();
    colours[3] = 0x00ABCDEF;
    model.SetColours(colours);
    CModel::CIndexTable quantities{};
    quantities[0] = 12;
    quantities[51] = 3;
    // The false restricts the model to these quantities: 12 of index 0, 3 of index 51 and none of
    // the others.
    model.SetQuantities(quantities, false);
    // Not 0, because 0 is what files too old to store the kind load as, and a lost value would go
    // unnoticed.
    model.SetNutType(1);
}

// ---- view ----

CDocView::CDocView(CTolvaneDoc& document) : CFakeView(nullptr, &document), m_doc(document)
{
    document.AddView(this);
}

CDocView::~CDocView()
{
    // Leaves the document first, so that it no longer holds a view that is being taken apart.
    m_doc.RemoveView(this);
    delete m_temporaryUnit;
}

CModel* CDocView::GetModel()
{
    // Asked anew each time, because opening a file or undoing gives the document another model.
    return m_doc.GetModel();
}

void CDocView::SetTemporaryUnit(CUnit* unit)
{
    // Setting the unit already held must not delete it, or the view would keep a dangling pointer.
    if (unit != m_temporaryUnit)
        delete m_temporaryUnit;
    m_temporaryUnit = unit;
}

void CDocView::DeleteTemporaryUnit()
{
    delete m_temporaryUnit;
    // Without the reset the destructor would delete the unit a second time.
    m_temporaryUnit = nullptr;
}

// ---- fixture ----

void DocumentTestBase::SetUp()
{
    m_services.Install();
    // A fixed seed makes each test see the same random numbers on every run.
    m_services.random.Seed(11);
    RegisterDocumentTestParts();
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter does so for
    // the tests within one process.
    m_folder = std::filesystem::temp_directory_path() /
               ("tolvane-doc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(m_folder);
}

void DocumentTestBase::TearDown()
{
    std::error_code ignored;
    // A folder or right that a test took away is given back first, so that the removal can work.
    // Errors go to the ignored code and do not throw.
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_folder, ignored);
    // The installed services belong to this fixture, which is about to be destroyed.
    InstallServices({});
}

std::vector<uint8_t> DocumentTestBase::ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads raw bytes without skipping white space. A file that cannot be opened gives an empty
    // vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void DocumentTestBase::WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<int32_t> DocumentTestBase::TakeMessageIds()
{
    std::vector<int32_t> ids;
    for (const auto& shown : m_services.messages.m_shown)
        ids.push_back(shown.stringId);
    // Emptying the list makes the next call answer only what was shown after this one.
    m_services.messages.m_shown.clear();
    return ids;
}
