// The document without a window: New, Open, Save and Close, the modified
// flag, the texts, the views it tells, and the display lists it frees.

#include "tests/model/DocumentFixture.h"

#include "framework/Part.h"
#include "framework/PartClassTable.h"
#include "framework/UnbendablePart.h"
#include "model/Blocks.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "model/ViewPoints.h"
#include "platform/Archive.h"
#include "platform/Text.h"
#include "tests/support/GLContext.h"

#include <GL/gl.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

// Adds nothing to the base; it gives these tests a suite name of their own.
class DocumentTest : public DocumentTestBase
{
};

TEST_F(DocumentTest, NewDocumentHasADefaultModelAndTheProfilesAuthor)
{
    // Both values must be in the profile before OnNewDocument runs. They come back below as the
    // model's nut type and as the author, the third text of the properties.
    m_services.profile.SetInt(u"Settings", u"NutType", 1);
    m_services.profile.SetString(u"Settings", u"Author", u"Ann");
    CFakeHost host;
    CTolvaneDoc doc(&host);
    // Constructing the document makes no model; OnNewDocument does, so a caller must expect null
    // until then.
    EXPECT_EQ(doc.GetModel(), nullptr);
    ASSERT_TRUE(doc.OnNewDocument());

    CModel* model = doc.GetModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetDocument(), &doc);
    EXPECT_EQ(model->GetDisplayListRegistry(), &doc.GetDisplayListRegistry());
    EXPECT_EQ(model->GetBlockCount(), 1u);
    EXPECT_EQ(model->GetNutType(), 1);
    EXPECT_EQ(doc.GetViewPoints()->GetCount(), 0u);
    EXPECT_EQ(doc.GetProperties(), (SDocumentProperties{u"", u"", u"Ann", u""}));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().empty());
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(DocumentTest, WithoutAProfileAuthorTheLoggedOnUserWritesTheDocument)
{
    // The variables as they were, put back whatever the test does.
    struct SSavedVariable
    {
        // The pointer is kept without a copy, so pass a string literal or something else that
        // outlives the object.
        const char* name;
        // Empty means the variable was not set at all, which differs from set to "": the first is
        // undone with unsetenv, the second with setenv.
        std::optional<std::string> value;
        explicit SSavedVariable(const char* variable) : name(variable)
        {
            if (const char* v = std::getenv(variable))
                value = v;
        }
        // A failed ASSERT returns from the test body, and that return still runs this destructor.
        ~SSavedVariable()
        {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    } user("USER"), logName("LOGNAME");

    // Longer than the author text may be: of these 150 characters the document keeps the first 99.
    const std::string longName(150, 'u');
    setenv("USER", longName.c_str(), 1);
    {
        CTolvaneDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(doc.GetProperties().author, std::u16string(99, u'u'));
    }
    // A service or a bare root shell sets neither: the password database
    // names the account.
    unsetenv("USER");
    unsetenv("LOGNAME");
    // The entry belongs to the C library: it is not freed here, and a later lookup may overwrite
    // it.
    const passwd* account = getpwuid(geteuid());
    ASSERT_NE(account, nullptr) << "the account running the tests has no password entry";
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetProperties().author, TextFromUtf8(account->pw_name));
    // Equality alone would also hold for an account with an empty name.
    EXPECT_FALSE(doc.GetProperties().author.empty());
}

TEST_F(DocumentTest, OnlyTheFirstSaveStoresTheAuthorInTheProfile)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetProperties({u"", u"", u"Bea", u""});
    ASSERT_TRUE(doc.OnSaveDocument(File("a.mdl")));
    EXPECT_EQ(m_services.profile.GetString(u"Settings", u"Author", u""), u"Bea");

    // The same path with another author: the document now says Cid, yet the profile keeps Bea, so
    // a later save does not overwrite the stored name.
    doc.SetProperties({u"", u"", u"Cid", u""});
    ASSERT_TRUE(doc.OnSaveDocument(File("a.mdl")));
    EXPECT_EQ(m_services.profile.GetString(u"Settings", u"Author", u""), u"Bea");
}

TEST_F(DocumentTest, SaveAndOpenSetPathAndClearTheModifiedFlag)
{
    CFakeHost host;
    CTolvaneDoc doc(&host);
    ASSERT_TRUE(doc.OnNewDocument());
    FillModel(*doc.GetModel(), 4);
    // Gives the document a step to lose, so that CanUndo after the save means something.
    doc.BeginUndoStep(257);
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.OnSaveDocument(File("m.mdl")));
    EXPECT_EQ(doc.GetPathName(), File("m.mdl"));
    EXPECT_FALSE(doc.IsModified());
    // Saving is no change: the steps stay.
    EXPECT_TRUE(doc.CanUndo());

    CTolvaneDoc other(&host);
    ASSERT_TRUE(other.OnNewDocument());
    // The second document gets an undo step and a set flag of its own, because opening a file has
    // to clear both.
    other.BeginUndoStep(257);
    other.SetModifiedFlag(true);
    ASSERT_TRUE(other.OnOpenDocument(File("m.mdl")));
    EXPECT_EQ(other.GetPathName(), File("m.mdl"));
    EXPECT_FALSE(other.IsModified());
    EXPECT_FALSE(other.CanUndo());
    EXPECT_EQ(other.GetModel()->GetPartCount(), 4u);
    // The loaded model must point to the document that opened it, not to the one that saved it,
    // and must use that document's display list registry.
    EXPECT_EQ(other.GetModel()->GetDocument(), &other);
    EXPECT_EQ(other.GetModel()->GetDisplayListRegistry(), &other.GetDisplayListRegistry());
}

// A part whose record cannot be written: the save fails half-way.
class CUnwritablePart : public CUnbendablePart
{
    TV_DECLARE_SERIAL(CUnwritablePart)

public:
    CUnwritablePart() = default;
    explicit CUnwritablePart(CModel* model) : CUnbendablePart(model) {}
    void Serialize(CArchive& ar) override
    {
        // Loading still works; storing alone throws. It is a plain standard exception, which
        // OnSaveDocument has to turn into a false result and a message instead of letting it out.
        if (ar.IsStoring())
            throw std::runtime_error("no room left");
        CUnbendablePart::Serialize(ar);
    }
};
TV_IMPLEMENT_SERIAL(CUnwritablePart, CUnbendablePart, kVersionableSchema)

TEST_F(DocumentTest, FailedSaveReportsAndLeavesTheOldFile)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    FillModel(*doc.GetModel(), 3);
    ASSERT_TRUE(doc.OnSaveDocument(File("old.mdl")));
    const std::vector<uint8_t> old = ReadBytes(File("old.mdl"));

    // The model holds the part once it is added. RemovePart gives it back without deleting it,
    // which is why the test deletes it further down.
    CPart* bad = new CUnwritablePart(doc.GetModel());
    bad->SetBlock(doc.GetModel()->GetCurrentBlock());
    bad->AddToModel(doc.GetModel());
    doc.SetModifiedFlag(true);
    EXPECT_FALSE(doc.OnSaveDocument(File("old.mdl")));
    // Taking the ids also empties the list, so the check further down sees just the two later
    // failures.
    EXPECT_EQ(TakeMessageIds(), std::vector<int32_t>{0});
    EXPECT_EQ(ReadBytes(File("old.mdl")), old);
    EXPECT_TRUE(doc.IsModified());
    // The single entry is old.mdl: the failed save leaves no half-written file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);

    // A folder that does not exist, or a folder where the file should be.
    ASSERT_TRUE(doc.GetModel()->RemovePart(bad));
    // With the unwritable part gone, the two failures that follow come from the path alone.
    delete bad;
    EXPECT_FALSE(doc.OnSaveDocument(File("missing/new.mdl")));
    std::filesystem::create_directory(File("folder.mdl"));
    EXPECT_FALSE(doc.OnSaveDocument(File("folder.mdl")));
    EXPECT_EQ(TakeMessageIds(), (std::vector<int32_t>{0, 0}));
    EXPECT_TRUE(std::filesystem::is_directory(File("folder.mdl")));
    // A failed save does not adopt the path it was given.
    EXPECT_EQ(doc.GetPathName(), File("old.mdl"));
    EXPECT_TRUE(doc.IsModified());
}

// A large model: the file takes the very bytes of the encoding, and a write
// that fails part way through (the file size limit stops it; the signal it
// raises is ignored, so write(2) reports EFBIG) is reported, leaves the old
// file whole with nothing beside it and the document modified.
TEST_F(DocumentTest, LargeSaveWritesTheEncodingAndAFailedWriteLeavesTheOldFile)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    FillModel(*doc.GetModel(), 3000);
    ASSERT_TRUE(doc.OnSaveDocument(File("big.mdl")));
    const std::vector<uint8_t> old = ReadBytes(File("big.mdl"));
    // 256 shifted left by 10 is 262144 bytes. If the encoding shrinks below that, this stops the
    // test, and the part count above has to grow.
    ASSERT_GT(old.size(), size_t(256) << 10);
    EXPECT_EQ(old, doc.StoreFile());

    // Makes the new encoding differ from the file on disk; otherwise a save that had replaced the
    // old bytes could go unnoticed.
    doc.SetProperties({u"Longer", u"", u"", u""});
    doc.SetModifiedFlag(true);
    struct rlimit unlimited = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // Just the soft limit is lowered. The hard limit stays as it was, so an ordinary process may
    // raise the soft one again afterwards.
    struct rlimit small = unlimited;
    // Half the old size lets the write start and then stops it: a file of 300000 bytes would fail
    // at 150000.
    small.rlim_cur = old.size() / 2;
    // Must come before the limit is lowered, since the default action of this signal ends the
    // process.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, so that the limit and the signal handler, which hold
    // for the whole process, are restored before anything else writes a file.
    const bool saved = doc.OnSaveDocument(File("big.mdl"));
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &unlimited), 0);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    EXPECT_EQ(TakeMessageIds(), std::vector<int32_t>{0});
    EXPECT_EQ(ReadBytes(File("big.mdl")), old);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);

    // With the limit lifted the same document saves normally, so the failure left nothing behind
    // that blocks a retry.
    ASSERT_TRUE(doc.OnSaveDocument(File("big.mdl")));
    EXPECT_EQ(ReadBytes(File("big.mdl")), doc.StoreFile());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, FileThatCannotBeReadIsReportedAndChangesNothing)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CModel* model = doc.GetModel();
    EXPECT_FALSE(doc.OnOpenDocument(File("none.mdl")));
    // A different failure from the missing file: the path exists, and Linux even lets a directory
    // be opened for reading, but its contents cannot be read as a file.
    std::filesystem::create_directory(File("dir.mdl"));
    EXPECT_FALSE(doc.OnOpenDocument(File("dir.mdl")));
    EXPECT_EQ(TakeMessageIds(), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(doc.GetModel(), model);
    EXPECT_TRUE(doc.GetPathName().empty());
}

TEST_F(DocumentTest, PropertiesDialogTakesTheTextsOnlyWhenConfirmed)
{
    CFakeHost host;
    CTolvaneDoc doc(&host);
    ASSERT_TRUE(doc.OnNewDocument());
    const SDocumentProperties before = doc.GetProperties();
    // The host has no answer set yet, which stands for a cancelled dialog.
    EXPECT_FALSE(doc.OnProperties());
    EXPECT_EQ(doc.GetProperties(), before);
    EXPECT_FALSE(doc.IsModified());

    // Four different texts, so that a mix-up between two fields would show.
    host.m_propertiesAnswer = SDocumentProperties{u"T", u"D", u"A", u"C"};
    EXPECT_TRUE(doc.OnProperties());
    EXPECT_EQ(doc.GetProperties(), *host.m_propertiesAnswer);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentTest, ClosingAModifiedDocumentAsksFirst)
{
    // One row per way through SaveModified. In the fifth row the document is modified and has no
    // path: it asks once, the answer is yes, one save dialog opens and gives no path, so the
    // document may not close. The fourth row has a path and saves without a dialog.
    struct Case
    {
        bool modified;
        bool hasPath;
        MessageAnswer answer;
        // Empty means the save dialog is dismissed without choosing a file.
        std::optional<std::filesystem::path> saveAs;
        bool mayClose;
        int prompts;
        int saveDialogs;
    } cases[] = {
        {false, false, MessageAnswer::cancel, std::nullopt, true, 0, 0},
        {true, false, MessageAnswer::cancel, std::nullopt, false, 1, 0},
        {true, false, MessageAnswer::no, std::nullopt, true, 1, 0},
        {true, true, MessageAnswer::yes, std::nullopt, true, 1, 0},
        {true, false, MessageAnswer::yes, std::nullopt, false, 1, 1},
        {true, false, MessageAnswer::yes, std::filesystem::path("chosen.mdl"), true, 1, 1},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(index++);
        // A new host for each row, so the prompt and dialog counters start afresh.
        CFakeHost host;
        host.m_saveAnswer = c.answer;
        if (c.saveAs)
            host.m_savePath = File(c.saveAs->string());
        CTolvaneDoc doc(&host);
        ASSERT_TRUE(doc.OnNewDocument());
        if (c.hasPath)
        {
            ASSERT_TRUE(doc.OnSaveDocument(File("has.mdl")));
        }
        // Must follow the save above, which clears the flag.
        doc.SetModifiedFlag(c.modified);
        EXPECT_EQ(doc.SaveModified(), c.mayClose);
        EXPECT_EQ(host.m_savePrompts, c.prompts);
        EXPECT_EQ(host.m_saveDialogs, c.saveDialogs);
        // After a yes that permits closing, the document has been saved. A no also permits
        // closing, but discards the changes, so the flag is not checked there.
        if (c.answer == MessageAnswer::yes && c.mayClose)
        {
            EXPECT_FALSE(doc.IsModified());
        }
    }
}

TEST_F(DocumentTest, ViewsHaveSerialsAndHearOfChangesButTheSender)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CPart* part = AddTestPart(*doc.GetModel(), 0);
    uint32_t firstSerial = 0;
    {
        // The view joins the document when constructed and leaves it at the end of this scope. A
        // later view may get the same address but must not get the same serial, or a stale serial
        // would find the wrong view.
        CDocView first(doc);
        firstSerial = doc.GetViewSerial(&first);
        EXPECT_NE(firstSerial, 0u);
    }
    CDocView a(doc);
    CDocView b(doc);
    EXPECT_NE(doc.GetViewSerial(&a), firstSerial);
    EXPECT_NE(doc.GetViewSerial(&a), doc.GetViewSerial(&b));
    // Adding a view twice returns the serial it already has and does not list it again.
    EXPECT_EQ(doc.AddView(&a), doc.GetViewSerial(&a));
    EXPECT_EQ(doc.GetViews().size(), 2u);
    EXPECT_EQ(doc.FindView(firstSerial), nullptr);

    a.m_state.SetPartSelected(part, 1);
    b.m_state.SetPartSelected(part, 1);
    b.m_state.SetHiddenPart(part, 1);
    // The part itself stays alive; just the hint is sent. View a is the sender and is passed over,
    // so it keeps its selection, while b drops the part from both its selected and its hidden
    // parts.
    doc.UpdateAllViews(&a, CDocumentLink::kHintPartDeleted, part);
    EXPECT_TRUE(a.m_state.IsPartSelected(part));
    EXPECT_FALSE(b.m_state.IsPartSelected(part));
    EXPECT_FALSE(b.m_state.IsPartHidden(part));
    EXPECT_EQ(a.m_invalidations, 0);
    EXPECT_EQ(b.m_invalidations, 1);

    // Deleting a block reaches the views through the model's document.
    CBlock* block = doc.GetModel()->GetBlocks()->FindOrCreate(u"Gone");
    a.m_state.ShowBlock(block, 0);
    // No view is named as sender here, so a, passed over above, hears of this change.
    doc.GetModel()->GetBlocks()->Delete(u"Gone");
    EXPECT_TRUE(a.m_state.m_hiddenBlocks.empty());
}

// The offscreen context as a document's screen context.
class CTestContext : public IGLContext
{
public:
    explicit CTestContext(GLContext& gl) : m_gl(gl) {}
    bool MakeCurrent() override
    {
        // Storing the result keeps IsCurrent false when the switch fails.
        m_current = m_gl.MakeCurrent();
        return m_current;
    }
    // Lowers the flag without releasing the underlying context.
    void DoneCurrent() override { m_current = false; }
    bool IsCurrent() const override { return m_current; }

private:
    // Borrowed from the fixture, so destroying this object leaves the real context alive for
    // checks made after the document has closed.
    GLContext& m_gl;
    bool m_current = false;
};

class CGLHost : public CFakeHost
{
public:
    explicit CGLHost(GLContext& gl) : m_gl(gl) {}
    std::unique_ptr<IGLContext> CreateGLContext(int kind, void*) override
    {
        // Counts requests of any kind, including those answered with null, so a second call from
        // the document would show.
        ++m_contextsMade;
        return kind == kScreenContext ? std::make_unique<CTestContext>(m_gl) : nullptr;
    }

    GLContext& m_gl;
    int m_contextsMade = 0;
};

// Built on GLTest rather than on the document fixture, so it has to install the services and
// register the test parts itself.
class DocumentGLTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        RegisterDocumentTestParts();
    }
    void TearDown() override
    {
        // Replaces the installed services while m_services still exists; the fixture's members are
        // destroyed after TearDown.
        InstallServices({});
        GLTest::TearDown();
    }

    SMemoryServices m_services;
};

TEST_F(DocumentGLTest, CloseFreesEveryListTheDocumentKnewAndItsContexts)
{
    // Declared before the document so that it outlives it and can still be asked how often it was
    // told of a close.
    CGLHost host(*m_gl);
    std::vector<GLuint> lists;
    {
        CTolvaneDoc doc(&host);
        ASSERT_TRUE(doc.OnNewDocument());
        IGLContext* screen = doc.CreateGLContext(IDocumentHost::kScreenContext, nullptr);
        ASSERT_NE(screen, nullptr);
        // A second request for the same kind returns the existing context and does not go to the
        // host again.
        EXPECT_EQ(doc.CreateGLContext(IDocumentHost::kScreenContext, nullptr), screen);
        EXPECT_EQ(doc.GetGLContext(IDocumentHost::kScreenContext), screen);
        EXPECT_EQ(host.m_contextsMade, 1);

        CPart* kept = AddTestPart(*doc.GetModel(), 0);
        lists.push_back(GLuint(kept->NewDisplayList(0)));
        // The part added after this belongs to the step, so Undo takes it out of the model while
        // the one before stays.
        doc.BeginUndoStep(257);
        // Only the redo side knows this part's list after the undo.
        CPart* undone = AddTestPart(*doc.GetModel(), 0);
        lists.push_back(GLuint(undone->NewDisplayList(0)));
        ASSERT_TRUE(doc.Undo());
        for (GLuint list : lists)
            ASSERT_TRUE(glIsList(list));
        // One list from the part still in the model and one from the undone part: undoing frees
        // neither.
        EXPECT_EQ(doc.GetDisplayListRegistry().GetCount(), 2u);
        doc.OnCloseDocument();
        EXPECT_EQ(host.m_closed, 1);
        EXPECT_EQ(doc.GetModel(), nullptr);
        EXPECT_EQ(doc.GetGLContext(IDocumentHost::kScreenContext), nullptr);
        EXPECT_EQ(doc.GetDisplayListRegistry().GetCount(), 0u);
    }
    // Still one after the destructor has run: destroying a closed document does not report a
    // second close.
    EXPECT_EQ(host.m_closed, 1);
    // The document's contexts are gone, and glIsList needs a current context to give a meaningful
    // answer.
    m_gl->MakeCurrent();
    for (GLuint list : lists)
        EXPECT_FALSE(glIsList(list)) << list;
}

} // namespace
