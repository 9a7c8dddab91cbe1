/*
 * Drives a main frame through its commands and windows to check how documents are created, saved,
 * reopened, refused and closed. The frame answers questions about paths from fields that a test
 * fills beforehand, so no dialog waits for a user. Message boxes go to the installed services,
 * where a test sets the answer in advance and later reads what was shown. Services and temporary
 * directory are renewed around each test and data row, so fixed names such as crane.mdl cannot
 * meet leftovers.
 */
#include "AppTestMain.h"
#include "AppTestSupport.h"

#include "app/AppDocument.h"
#include "app/ChildFrame.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/TolvaneView.h"
#include "framework/Geometry.h"
#include "framework/Part.h"
#include "model/CoreClasses.h"
#include "model/TolvaneDoc.h"
#include "platform/MemoryServices.h"
#include "resources/CommandIds.h"
#include "tests/support/TestParts.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

// A main frame whose file dialogs answer from lists.
class CTestFrame : public CMainFrame
{
public:
    QStringList AskOpenPaths() override { return m_openPaths; }
    std::optional<QString> AskSavePath(const QString& suggested) override
    {
        // Each question adds one entry, so the list's size tells how often a path was asked for.
        // An unset m_savePath answers as a user who cancels the dialog.
        m_suggested << suggested;
        return m_savePath;
    }

    QStringList m_openPaths;
    std::optional<QString> m_savePath;
    QStringList m_suggested;
};

void AddStrips(CModel& model, int count)
{
    for (int i = 0; i < count; ++i)
    {
        std::unique_ptr<CPart> part = model.CreatePart(0, false);
        float m[16];
        SetIdentityF(m);
        // Index 13 is the translation along y, so three strips lie at 0, 0.75 and 1.5. A later
        // call starts at 0 again.
        m[13] = 0.75f * float(i);
        part->SetMatrix(m);
        // Released first, so that the part is not deleted at the end of this pass while the model
        // still lists it.
        CPart* raw = part.release();
        raw->AddToModel(&model);
        raw->SetBlock(model.GetCurrentBlock());
    }
}

CTolvaneView* ActiveView(CMainFrame& frame)
{
    // Null when no view is active and also when the active one is of another class.
    return qobject_cast<CTolvaneView*>(frame.FindActiveView());
}

// Counts any pixel unlike the palette's Base colour as drawn, so it holds only for a view that
// clears to that colour.
bool DrawsSomething(CTolvaneView& view)
{
    const QImage image = view.grabFramebuffer();
    const QColor background = view.palette().color(QPalette::Base);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                return true;
    return false;
}

} // namespace

class CDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterCoreClasses();
        RegisterTestParts();
    }
    void init()
    {
        m_services.Install();
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        // The frames are locals of the test functions, so they are gone by the time the services
        // are removed.
        m_services.Remove();
        // Deletes the directory with its files now instead of at the next init().
        m_dir.reset();
    }

    void SavedModelOpensAgainAndShows()
    {
        const QString path = m_dir->filePath(QStringLiteral("crane.mdl"));
        {
            // This frame is destroyed at the end of the block, so the model opened further down
            // can come only from the file.
            CTestFrame frame;
            QVERIFY(frame.Create([] { return 24; }));
            CAppDocument* document = frame.NewDocument();
            AddStrips(*document->Model(), 3);
            document->SetModified(true);
            // Qt keeps the [*] placeholder in windowTitle() whether or not the window is modified,
            // so the flag needs its own check.
            QCOMPARE(frame.windowTitle(), QStringLiteral("Tolvane1[*] - Tolvane"));
            QVERIFY(frame.isWindowModified());

            // A document without a path asks where to go, suggesting its name.
            frame.m_savePath = path;
            frame.Commands().Trigger(Cmd::fileSave);
            QCOMPARE(frame.m_suggested, QStringList{QStringLiteral("Tolvane1.mdl")});
            QVERIFY(QFileInfo::exists(path));
            QCOMPARE(document->Title(), QStringLiteral("crane.mdl"));
            QVERIFY(!document->IsModified());
            QCOMPARE(frame.windowTitle(), QStringLiteral("crane.mdl[*] - Tolvane"));
            QVERIFY(!frame.isWindowModified());
            // Computed after the save, because canonicalFilePath() is empty for a file that does
            // not exist.
            QCOMPARE(frame.RecentFiles().front(), QFileInfo(path).canonicalFilePath());

            // Saved again, it writes to its path without asking.
            AddStrips(*document->Model(), 1);
            document->SetModified(true);
            frame.Commands().Trigger(Cmd::fileSave);
            // Still the one entry from the first save; another question would have made it two.
            QCOMPARE(frame.m_suggested.size(), 1);
            QVERIFY(!document->IsModified());
        }

        CTestFrame frame;
        QVERIFY(frame.Create([] { return 24; }));
        frame.show();
        frame.m_openPaths = {path};
        frame.Commands().Trigger(Cmd::fileOpen);
        QCOMPARE(frame.Documents().size(), size_t(1));
        CAppDocument* document = frame.ActiveDocument();
        QCOMPARE(document->Title(), QStringLiteral("crane.mdl"));
        // Three strips from the first save and one added before the second, so the later save did
        // reach the file.
        QCOMPARE(document->Model()->GetPartCount(), size_t(4));
        CTolvaneView* view = ActiveView(frame);
        QVERIFY(view && view->GetModel() == document->Model());
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QVERIFY(DrawsSomething(*view));
        // Covers both frames: neither the saves nor the opening may have raised a message.
        QVERIFY(m_services->messages.m_shown.empty());
    }

    void FilesThatAreNoModelsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("model");
        QTest::newRow("empty") << QByteArray();
        // A version number and then nothing.
        QTest::newRow("truncated") << QByteArray("\x17\x00\x00\x00\x00\x00", 6);
    }
    void FilesThatAreNoModelsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        const QString path = m_dir->filePath(QStringLiteral("bad.mdl"));
        QVERIFY(WriteFileBytes(path, bytes));
        CTestFrame frame;
        QVERIFY(frame.Create([] { return 24; }));
        // The file was written successfully, so null here means that its contents were refused,
        // and no empty document or window may remain.
        QCOMPARE(frame.OpenDocumentFile(path), nullptr);
        QVERIFY(frame.Documents().empty());
        QVERIFY(frame.ChildFrames().empty());
        // Checked before front() is used below, since a failed QCOMPARE leaves the test function.
        QCOMPARE(m_services->messages.m_shown.size(), size_t(1));
        QCOMPARE(m_services->messages.m_shown.front().stringId, CTolvaneDoc::kUnexpectedFormatId);
        QCOMPARE(m_services->messages.m_shown.front().text,
                 std::u16string(CTolvaneDoc::kUnexpectedFormatText));
    }

    void ClosingAModifiedDocumentAsksToSaveIt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("chooses");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        // Closed by File Close, or by the window's own close button.
        QTest::addColumn<bool>("byWindow");
        QTest::newRow("cancel") << int(MessageAnswer::cancel) << true << false << false << true;
        QTest::newRow("no") << int(MessageAnswer::no) << true << true << false << false;
        QTest::newRow("yes") << int(MessageAnswer::yes) << true << true << true << true;
        // With chooses false the save question gets no path, so the answer yes must end like
        // cancel: document open, no file.
        QTest::newRow("yes, then no path") << int(MessageAnswer::yes) << false << false << false << false;
    }
    void ClosingAModifiedDocumentAsksToSaveIt()
    {
        QFETCH(int, answer);
        QFETCH(bool, chooses);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        QFETCH(bool, byWindow);
        const QString path = m_dir->filePath(QStringLiteral("truck.mdl"));
        m_services->messages.m_answer = MessageAnswer(answer);
        CTestFrame frame;
        QVERIFY(frame.Create([] { return 24; }));
        if (chooses)
            frame.m_savePath = path;
        CAppDocument* document = frame.NewDocument();
        // A second window of the document closes without asking.
        frame.NewWindow(document);
        // Expects the newest window last in Frames(). The modified flag is set only after this, so
        // the single message counted below belongs to the remaining window.
        QVERIFY(document->Frames().back()->close());
        QVERIFY(m_services->messages.m_shown.empty());
        QCOMPARE(frame.Documents().size(), size_t(1));

        document->SetModified(true);
        if (byWindow)
            QCOMPARE(document->Frames().front()->close(), closes);
        else
            frame.Commands().Trigger(Cmd::fileClose);
        QCOMPARE(m_services->messages.m_shown.size(), size_t(1));
        QCOMPARE(m_services->messages.m_shown.front().text, u"Save changes to Tolvane1?");
        // Polls while events run, as a document may outlive the closing call for a moment. Where
        // closes is false, the comparison already holds at the first try.
        QTRY_COMPARE(frame.Documents().empty(), closes);
        QCOMPARE(QFileInfo::exists(path), saved);
    }

    void ClosingTheMainWindowAsksEveryDocumentFirst()
    {
        m_services->messages.m_answer = MessageAnswer::cancel;
        CTestFrame frame;
        QVERIFY(frame.Create([] { return 24; }));
        frame.show();
        CAppDocument* unchanged = frame.NewDocument();
        CAppDocument* modified = frame.NewDocument();
        modified->SetModified(true);
        // The unchanged document was created first, so closing documents one by one while asking
        // would already have lost it when the cancel arrives. Both must survive.
        QVERIFY(!frame.close());
        QCOMPARE(frame.Documents().size(), size_t(2));
        QCOMPARE(frame.ChildFrames().size(), size_t(2));
        QVERIFY(!unchanged->Frames().empty());

        m_services->messages.m_answer = MessageAnswer::no;
        QVERIFY(frame.close());
        // One question from the cancelled attempt and one from this; the unchanged document adds
        // none.
        QCOMPARE(m_services->messages.m_shown.size(), size_t(2));
        QTRY_VERIFY(frame.Documents().empty());
    }

private:
    CTestServices m_services;
    std::unique_ptr<QTemporaryDir> m_dir;
};

TOLVANE_QTEST_MAIN(CDocumentTest)
#include "DocumentTest.moc"
