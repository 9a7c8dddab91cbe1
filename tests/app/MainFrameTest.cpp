/*
 * Drives the main window through Qt Test without a user at the keyboard: each test builds a
 * CMainFrame or a CTolvaneApp, feeds it commands, drops, key presses or closes, and compares the
 * resulting titles, menus, bars and stored profile values. A frame has to pass Create with a depth
 * probe before its documents and commands are used. Tests that cover a restart build a second
 * frame after the first is destroyed, so that state can pass between them only through what was
 * stored. The helpers open menus by signal and write small model files into a folder made anew for
 * each test.
 */
#include "AppTestMain.h"
#include "AppTestSupport.h"

#include "app/AppDocument.h"
#include "app/BarFlags.h"
#include "app/ChildFrame.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/ModelBar.h"
#include "app/PlayerBar.h"
#include "app/QtMessages.h"
#include "app/TolvaneApp.h"
#include "app/TolvaneSplitterWnd.h"
#include "app/TolvaneToolBar.h"
#include "app/TolvaneView.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "platform/MemoryServices.h"
#include "platform/ProfileTable.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"

#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>

namespace
{

// Returns the titles in bar order with their mnemonic ampersands, so a comparison checks the order
// and the access keys as well as which menus are present.
QStringList MenuTitles(QMenuBar* bar)
{
    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->text();
    return titles;
}

// Matches the whole title, ampersand included. The result is nullptr when the bar has no such menu
// at the moment, and callers use the pointer straight away, so ask only for a menu that the
// current state puts on the bar: "&Window", for example, is there only while a document is open.
QMenu* TopMenu(CMainFrame& frame, const QString& title)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// Matches by prefix because the rest of an item's text can vary: "&1 " finds "&1 Tolvane1". The
// first match in menu order wins, and nullptr means no match.
QAction* FindAction(QMenu* menu, const QString& textStart)
{
    for (QAction* action : menu->actions())
        if (action->text().startsWith(textStart))
            return action;
    return nullptr;
}

// Emits the signal that Qt sends just before a menu appears, so the slots that refresh its items
// run while no popup is shown and no event loop has to be left again.
void OpenMenu(QMenu* menu)
{
    emit menu->aboutToShow();
}

// The Application Look menu and its Office 2007 sub-menu.
void OpenLookMenus(CMainFrame& frame)
{
    QMenu* looks =
        FindAction(TopMenu(frame, QStringLiteral("&View")), QStringLiteral("&Application Look"))->menu();
    OpenMenu(looks);
    OpenMenu(FindAction(looks, QStringLiteral("Office 200&7"))->menu());
}

// Sends a drop of local files to a widget.
void DropFiles(QWidget* target, const QStringList& paths)
{
    // The drag events keep just a pointer to this object. sendEvent returns after delivery, so a
    // local lives long enough for both of them.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    // A drop is offered to a widget that has accepted the enter event, so the enter goes first and
    // its acceptance is checked. A failing QVERIFY leaves only this helper: the drop is then not
    // sent, and the calling test runs on to its own next check.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

} // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it, and does the
// same for each row of a data-driven test. Tests therefore share no folder and can reuse file
// names such as crane.mdl.
class CMainFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_services.Install();
        m_dir = std::make_unique<QTemporaryDir>();
    }
    // Also runs after a failed test. The frames and apps are locals of their tests, so they are
    // destroyed before the services are removed here; one kept in a member would outlive them.
    void cleanup()
    {
        m_services.Remove();
        m_dir.reset();
    }

    // The bars are checked with isHidden, which reports a bar's own state, whereas isVisible would
    // also depend on its parents being shown. The Player and Motion bars start hidden, a default
    // that the workspace and toggle tests build on.
    void BarsPanesAndStatusBarAreBuilt()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        frame.show();
        struct SBar
        {
            QWidget* bar;
            const char* name;
            QString title;
            bool shown;
        };
        for (const SBar& bar : {SBar{frame.StandardBar(), "standardBar", "Standard", true},
                                SBar{frame.ModelBar(), "modelBar", "Model", true},
                                SBar{frame.PlayerBar(), "playerBar", "Player", false},
                                SBar{frame.PartsBar(), "partsBar", "Parts", true},
                                SBar{frame.MotionBar(), "motionBar", "Motion", false}})
        {
            // Qt's saveState and restoreState recognise tool bars and docks by object name, so
            // changing one of these names would make a layout saved under the old name miss that
            // bar.
            QCOMPARE(bar.bar->objectName(), QString::fromLatin1(bar.name));
            QCOMPARE(bar.bar->windowTitle(), bar.title);
            QCOMPARE(!bar.bar->isHidden(), bar.shown);
        }
        // The dock and the pane inside it carry different object names, so a lookup by name tells
        // the two apart.
        QCOMPARE(frame.PartsBar()->widget()->objectName(), QStringLiteral("partsPane"));
        QCOMPARE(frame.MotionBar()->widget()->objectName(), QStringLiteral("motionPane"));
        QCOMPARE(frame.toolBarArea(frame.PlayerBar()), Qt::BottomToolBarArea);
        QCOMPARE(frame.PartPane()->minimumWidth(), 300);
        QCOMPARE(frame.BlockPane()->minimumWidth(), 80);
        QCOMPARE(frame.PartsDrawnPane()->minimumWidth(), 64);
        QCOMPARE(frame.MessagePane()->text(), QStringLiteral("Ready"));
        QCOMPARE(frame.MdiArea()->viewMode(), QMdiArea::TabbedView);
        QVERIFY(frame.MdiArea()->tabsClosable());
        QVERIFY(frame.MdiArea()->tabsMovable());
        QCOMPARE(frame.windowTitle(), QStringLiteral("Tolvane"));
    }

    // The columns are the depths the probe reports in turn, the one answer given to each message,
    // whether Create succeeds, and the string ids of the messages in order.
    void ColourDepthDecidesWhetherTheProgramStarts_data()
    {
        QTest::addColumn<QList<int>>("depths");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QList<int>>("messages");
        QTest::newRow("24 bits") << QList<int>{24} << int(MessageAnswer::ok) << true << QList<int>{};
        QTest::newRow("15 bits") << QList<int>{15} << int(MessageAnswer::ok) << false << QList<int>{178};
        QTest::newRow("16 bits, ignore")
            << QList<int>{16} << int(MessageAnswer::ignore) << true << QList<int>{4916};
        QTest::newRow("16 bits, abort")
            << QList<int>{16} << int(MessageAnswer::abort) << false << QList<int>{4916};
        QTest::newRow("16 bits, retry, then 24")
            << QList<int>{16, 24} << int(MessageAnswer::retry) << true << QList<int>{4916};
        // Trace: 16 shows 4916 and the answer is retry; 16 again shows 4916 and retries; 8 shows
        // 178 and Create returns false. That gives the three ids 4916, 4916, 178.
        QTest::newRow("retry until 8 bits")
            << QList<int>{16, 16, 8} << int(MessageAnswer::retry) << false << QList<int>{4916, 4916, 178};
    }
    void ColourDepthDecidesWhetherTheProgramStarts()
    {
        QFETCH(QList<int>, depths);
        QFETCH(int, answer);
        QFETCH(bool, starts);
        QFETCH(QList<int>, messages);
        // The answer has to be in place before Create, which shows its messages while it runs.
        m_services->messages.m_answer = MessageAnswer(answer);
        int measured = 0;
        CMainFrame frame;
        // Each call of the probe takes the next depth, and the index stops at the last one, so
        // extra measurements repeat it. With {16, 24} the first call gives 16, the second 24, and
        // a third would give 24 again instead of reading past the list.
        QCOMPARE(frame.Create([&] { return depths[std::min<int>(measured++, int(depths.size()) - 1)]; }),
                 starts);
        QList<int> shown;
        for (const auto& message : m_services->messages.m_shown)
            shown << message.stringId;
        QCOMPARE(shown, messages);
    }

    void MenuBarFollowsTheOpenDocuments()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        QCOMPARE(MenuTitles(frame.menuBar()), (QStringList{"&File", "&View", "&Help"}));
        // Edit, Model, Part and Window exist only while a document is open, and their places
        // between the other menus are part of the check.
        CAppDocument* document = frame.NewDocument();
        QCOMPARE(MenuTitles(frame.menuBar()),
                 (QStringList{"&File", "&Edit", "&View", "&Model", "&Part", "&Window", "&Help"}));
        frame.CloseDocument(document);
        // Checked with QTRY because the window may go away through the event loop after
        // CloseDocument returns; the later checks rely on that having finished.
        QTRY_COMPARE(MenuTitles(frame.menuBar()), (QStringList{"&File", "&View", "&Help"}));
        QVERIFY(frame.Documents().empty());
        QCOMPARE(frame.windowTitle(), QStringLiteral("Tolvane"));
    }

    void TitlesNameTheDocumentAndItsWindows()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        frame.show();
        CAppDocument* first = frame.NewDocument();
        QCOMPARE(first->Title(), QStringLiteral("Tolvane1"));
        // "[*]" is Qt's placeholder for the modified mark. windowTitle returns it unchanged
        // whether or not the mark is showing, so the modified state is checked separately with
        // isWindowModified.
        QCOMPARE(frame.windowTitle(), QStringLiteral("Tolvane1[*] - Tolvane"));
        QVERIFY(!frame.isWindowModified());
        first->SetModified(true);
        QVERIFY(frame.isWindowModified());
        QVERIFY(first->Frames().front()->isWindowModified());

        // A second window on the same document numbers both: the first changes from "Tolvane1" to
        // "Tolvane1:1". When one window is left the number goes away again.
        CChildFrame* second = frame.NewWindow(first);
        QCOMPARE(first->Frames().front()->windowTitle(), QStringLiteral("Tolvane1:1[*]"));
        QCOMPARE(second->windowTitle(), QStringLiteral("Tolvane1:2[*]"));
        QCOMPARE(frame.windowTitle(), QStringLiteral("Tolvane1:2[*] - Tolvane"));
        second->close();
        QTRY_COMPARE(first->Frames().size(), size_t(1));
        QCOMPARE(first->Frames().front()->windowTitle(), QStringLiteral("Tolvane1[*]"));

        // Tolvane1 is still modified here, so the cleared mark shows that the main window follows
        // the active document and not just any open one.
        CAppDocument* other = frame.NewDocument();
        QCOMPARE(other->Title(), QStringLiteral("Tolvane2"));
        QVERIFY(!frame.isWindowModified());
    }

    void DroppedFilesOpenInDocumentWindows()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        frame.show();
        const QString crane = File(QStringLiteral("crane.mdl"));
        const QString truck = File(QStringLiteral("truck.mdl"));
        // This drop goes to the viewport of the document area and the later ones to the frame
        // itself, so both have to accept files.
        DropFiles(frame.MdiArea()->viewport(), {crane, truck});
        QCOMPARE(frame.Documents().size(), size_t(2));
        QCOMPARE(frame.Documents()[0]->Title(), QStringLiteral("crane.mdl"));
        QCOMPARE(frame.Documents()[1]->Title(), QStringLiteral("truck.mdl"));
        // The newest file comes first: crane is opened, then truck is put in front of it.
        QCOMPARE(frame.RecentFiles(), (QStringList{truck, crane}));

        // A file already open is shown again, not opened twice.
        DropFiles(&frame, {crane});
        QCOMPARE(frame.Documents().size(), size_t(2));
        QCOMPARE(frame.ActiveDocument()->Title(), QStringLiteral("crane.mdl"));

        // A file that cannot be opened adds no document and shows one message. The total of one
        // also proves that the earlier drops showed none.
        DropFiles(&frame, {m_dir->filePath(QStringLiteral("missing.mdl"))});
        QCOMPARE(frame.Documents().size(), size_t(2));
        QCOMPARE(m_services->messages.m_shown.size(), size_t(1));
    }

    void RecentFilesKeepTheFourNewest()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        QStringList paths;
        for (int i = 1; i <= 5; ++i)
            paths << File(QStringLiteral("model%1.mdl").arg(i));
        for (const QString& path : paths)
            frame.OpenDocumentFile(path);
        // Five files are opened and four kept, newest first, so paths[0] has dropped off the end.
        QCOMPARE(frame.RecentFiles(), (QStringList{paths[4], paths[3], paths[2], paths[1]}));
        // Documents stand in opening order, so index 2 is paths[2]. It is closed first so that the
        // next call really opens the file again instead of showing an open window.
        frame.CloseDocument(frame.Documents()[2].get());
        QTRY_COMPARE(frame.Documents().size(), size_t(4));
        frame.OpenDocumentFile(paths[2]);
        // Reopening moves the entry to the front without a duplicate: 4, 3, 2, 1 becomes 2, 4, 3,
        // 1.
        QCOMPARE(frame.RecentFiles(), (QStringList{paths[2], paths[4], paths[3], paths[1]}));

        // An entry whose file has gone leaves the list when it fails to open.
        const QString gone = File(QStringLiteral("gone.mdl"));
        // Opening and closing at once puts the file on the list while leaving it not open, so the
        // menu command has to read it from disk. It also pushes paths[1] off the end, which is why
        // that path is missing from the final list.
        frame.CloseDocument(frame.OpenDocumentFile(gone));
        QTRY_COMPARE(frame.Documents().size(), size_t(5));
        QFile::remove(gone);
        QCOMPARE(frame.RecentFiles().front(), gone);
        // The file is gone, so the open fails: one message appears and the entry is removed, which
        // leaves three.
        frame.Commands().Trigger(Cmd::fileRecentFirst);
        QCOMPARE(frame.RecentFiles(), (QStringList{paths[2], paths[4], paths[3]}));
        QCOMPARE(m_services->messages.m_shown.size(), size_t(1));

        // The File menu shows the list; a fourth item is hidden while unused.
        QMenu* file = TopMenu(frame, QStringLiteral("&File"));
        OpenMenu(file);
        QAction* firstRecent = frame.Commands().Action(Cmd::fileRecentFirst);
        // Only the number and the file name are checked, so the folder between them may be
        // shortened. The front entry is paths[2], and the names count from 1, hence model3.mdl.
        QVERIFY(firstRecent->text().startsWith(QStringLiteral("&1 ")));
        QVERIFY(firstRecent->text().endsWith(QStringLiteral("model3.mdl")));
        QVERIFY(!frame.Commands().Action(Cmd::fileRecentLast)->isVisible());
    }

    void RecentFileItemStandsGrayedWhileTheListIsEmpty()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        // The item's text and state are brought up to date when the menu opens, so it has to be
        // opened before they are read.
        OpenMenu(TopMenu(frame, QStringLiteral("&File")));
        QAction* recent = frame.Commands().Action(Cmd::fileRecentFirst);
        QCOMPARE(recent->text(), QStringLiteral("Recent File"));
        QVERIFY(recent->isVisible());
        QVERIFY(!recent->isEnabled());
    }

    void CommandLineOpensItsFilesOrANewDocument()
    {
        const QString crane = File(QStringLiteral("crane.mdl"));
        {
            // Each case has its own block, so one app and its main window are destroyed before the
            // next app is built.
            CTolvaneApp app(std::make_unique<CMemoryProfile>());
            QVERIFY(app.InitInstance({crane}, Depth(24)));
            QCOMPARE(app.MainFrame()->Documents().size(), size_t(1));
            QCOMPARE(app.MainFrame()->Documents()[0]->Title(), QStringLiteral("crane.mdl"));
            QVERIFY(app.FindActiveView() != nullptr);
        }
        {
            CTolvaneApp app(std::make_unique<CMemoryProfile>());
            QVERIFY(app.InitInstance({}, Depth(24)));
            QCOMPARE(app.MainFrame()->Documents().size(), size_t(1));
            QCOMPARE(app.MainFrame()->Documents()[0]->Title(), QStringLiteral("Tolvane1"));
        }
        {
            CTolvaneApp app(std::make_unique<CMemoryProfile>());
            std::vector<int32_t> shown;
            // The presenter is set before InitInstance because the colour message appears during
            // it. It records the id and answers at once, so nothing waits for a user.
            app.Messages().SetPresenter(
                [&](const CQtMessages::SRequest& request)
                {
                    shown.push_back(request.stringId);
                    return MessageAnswer::ok;
                });
            QVERIFY(!app.InitInstance({}, Depth(8)));
            // A refused start leaves no main window behind, so callers have to look at the result
            // of InitInstance before using MainFrame.
            QVERIFY(app.MainFrame() == nullptr);
            QCOMPARE(shown, std::vector<int32_t>{Str::tooFewColours});
        }
    }

    // Closing a maximised document window stores 3; only the first window
    // of a run takes the stored state.
    void ChildFrameStateIsStoredAndRestoredOnce()
    {
        {
            CMainFrame frame;
            QVERIFY(frame.Create(Depth(24)));
            // Switched before the document is made, so that its window is a real sub-window with
            // its own show state and not a tab.
            frame.MdiArea()->setViewMode(QMdiArea::SubWindowView);
            frame.show();
            CAppDocument* document = frame.NewDocument();
            CChildFrame* child = document->Frames().front();
            QCOMPARE(child->ShowState(), int32_t(CChildFrame::stateMaximized));
            child->close();
            QCOMPARE(CProfileTable::GetInt(EProfileValue::childFrame), int32_t(CChildFrame::stateMaximized));
        }
        {
            // Tabs count as maximised, the ones behind the front tab too.
            CMainFrame frame;
            QVERIFY(frame.Create(Depth(24)));
            frame.show();
            CChildFrame* behind = frame.NewDocument()->Frames().front();
            frame.NewDocument();
            // The stored value is set to normal just before the close, so the comparison below
            // passes only if closing the window behind writes the maximised state itself.
            CProfileTable::SetInt(EProfileValue::childFrame, CChildFrame::stateNormal);
            behind->close();
            QCOMPARE(CProfileTable::GetInt(EProfileValue::childFrame), int32_t(CChildFrame::stateMaximized));
        }
        // Seeds the state that the first window is to take. It differs from the maximised state a
        // window gets otherwise, so the two windows below can be told apart.
        CProfileTable::SetInt(EProfileValue::childFrame, CChildFrame::stateNormal);
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        frame.MdiArea()->setViewMode(QMdiArea::SubWindowView);
        frame.show();
        CChildFrame* first = frame.NewDocument()->Frames().front();
        CChildFrame* second = frame.NewDocument()->Frames().front();
        QCOMPARE(first->ShowState(), int32_t(CChildFrame::stateNormal));
        QCOMPARE(second->ShowState(), int32_t(CChildFrame::stateMaximized));
        // The profile still holds the seeded normal state, and the close replaces it with the
        // state of the window being closed, not that of the window left open.
        second->close();
        QCOMPARE(CProfileTable::GetInt(EProfileValue::childFrame), int32_t(CChildFrame::stateMaximized));
    }

    void LookIsStoredAndAppliedBeforeTheBars()
    {
        {
            CMainFrame frame;
            QVERIFY(frame.Create(Depth(24)));
            frame.Commands().Trigger(Cmd::lookAqua);
            // The look is stored as the id of its menu command, so renumbering those commands
            // would change the meaning of values already stored.
            QCOMPARE(CProfileTable::GetInt(EProfileValue::applicationLook), int32_t(Cmd::lookAqua));
            OpenLookMenus(frame);
            QVERIFY(!frame.Commands().Action(Cmd::lookVs2008)->isChecked());
            QVERIFY(frame.Commands().Action(Cmd::lookAqua)->isChecked());
            QApplication::setPalette(QPalette()); // what the next start finds
        }
        CMainFrame next;
        // The look is already known before Create runs, so it was read during construction. The
        // application palette is then checked before show, and the bar's own palette after it.
        QCOMPARE(next.AppLook(), int32_t(Cmd::lookAqua));
        QVERIFY(next.Create(Depth(24)));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xcde6e8));
        next.show(); // widgets take a new application palette when they are polished
        QTRY_COMPARE(next.StandardBar()->palette().color(QPalette::Window), QColor(0xcde6e8));
        OpenLookMenus(next);
        QVERIFY(next.Commands().Action(Cmd::lookAqua)->isChecked());
    }

    void LookWithoutMenuItemMarksNoItem()
    {
        // 213 stands for a stored look that has no menu item: it is kept as it is, and none of the
        // ids listed below may show a check mark for it.
        CProfileTable::SetInt(EProfileValue::applicationLook, 213);
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        QCOMPARE(frame.AppLook(), 213);
        OpenLookMenus(frame);
        for (int32_t id : {205, 206, 207, 208, 209, 210, 215, 216, 217, 218})
            QVERIFY2(!frame.Commands().Action(id)->isChecked(), qPrintable(QString::number(id)));
        // A look can change the application palette, which outlives this frame, so the tests that
        // run later start with whatever this last trigger leaves.
        frame.Commands().Trigger(Cmd::lookVs2008);
    }

    // Some of the bars start shown and others hidden, so the table covers switching in both
    // directions.
    void BarCommandsToggleTheBars()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        frame.show();
        CCommandTable& commands = frame.Commands();
        struct SToggle
        {
            int32_t command;
            QWidget* bar;
        };
        for (const SToggle& toggle :
             {SToggle{Cmd::viewStandardBar, frame.StandardBar()},
              SToggle{Cmd::viewModelBar, frame.ModelBar()}, SToggle{Cmd::viewPlayerBar, frame.PlayerBar()},
              SToggle{Cmd::viewPartsBar, frame.PartsBar()}, SToggle{Cmd::viewMotionBar, frame.MotionBar()},
              SToggle{Cmd::viewStatusBar, frame.statusBar()}})
        {
            const bool wasShown = !toggle.bar->isHidden();
            // Update asks the command for its current state. Without it the check mark would be
            // read as it was last refreshed, not as the bar is now.
            commands.Update(commands.Action(toggle.command));
            QCOMPARE(commands.Action(toggle.command)->isChecked(), wasShown);
            commands.Trigger(toggle.command);
            // isHidden is the opposite of shown, so equality with wasShown means the state
            // flipped: a bar that was shown must now be hidden.
            QCOMPARE(toggle.bar->isHidden(), wasShown);
            commands.Update(commands.Action(toggle.command));
            QCOMPARE(commands.Action(toggle.command)->isChecked(), !wasShown);
        }
    }

    // Add Part with the Parts pane hidden only shows the pane.
    void AddPartShowsThePartsPaneFirst()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        frame.show();
        frame.NewDocument();
        frame.PartsBar()->hide();
        QVERIFY(frame.Commands().IsEnabled(Cmd::addPart));
        frame.Commands().Trigger(Cmd::addPart);
        QVERIFY(!frame.PartsBar()->isHidden());
        // Shown, with a view: the model decides, and an empty model takes any part.
        QVERIFY(frame.Commands().IsEnabled(Cmd::addPart));
        frame.CloseDocument(frame.ActiveDocument());
        QTRY_VERIFY(frame.FindActiveView() == nullptr);
        // With the pane shown and no view left to ask about, the command stays enabled.
        QVERIFY(frame.Commands().IsEnabled(Cmd::addPart));
    }

    // Enabling is asked when a menu opens; commands not built yet stay off.
    void MenusAskTheirCommandsWhenTheyOpen()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        frame.NewDocument();
        QMenu* file = TopMenu(frame, QStringLiteral("&File"));
        CCommandTable& commands = frame.Commands();
        // Both items are put into the wrong state by hand, so the checks after OpenMenu pass only
        // if opening the menu works out each state afresh.
        commands.Action(Cmd::fileClose)->setEnabled(false);
        // The recent-file entry stands greyed while the list is empty.
        commands.Action(Cmd::fileRecentFirst)->setEnabled(true);
        OpenMenu(file);
        QVERIFY(commands.Action(Cmd::fileClose)->isEnabled());
        QVERIFY(!commands.Action(Cmd::fileRecentFirst)->isEnabled());
        QVERIFY(commands.Action(Cmd::fileNew)->isEnabled());
        for (int32_t id : commands.UnbuiltIds())
            QVERIFY2(!commands.IsEnabled(id), qPrintable(QString::number(id)));
    }

    // A command's keys stay live even while it is disabled, so that they
    // never reach the view as camera keys; the command asks its enabler.
    void KeysOfDisabledCommandsDoNotReachTheView()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        frame.show();
        // Focus and shortcuts depend on the window being active, so the test waits for it to be
        // exposed and activated before sending keys.
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        frame.NewDocument();
        CGLView* view = frame.FindActiveView();
        QVERIFY(view);
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        int keysAtView = 0;
        CKeyCounter counter(keysAtView);
        view->installEventFilter(&counter);

        QAction* rotate = frame.Commands().KeyAction(Cmd::rotate90);
        QVERIFY(rotate && rotate->isEnabled());
        // The spy counts the action's own signal, which shows that the key arrived as a shortcut
        // even if the command then does nothing.
        QSignalSpy taken(rotate, &QAction::triggered);
        QTest::keyClick(view, Qt::Key_R);
        QCOMPARE(taken.count(), 1);
        QCOMPARE(keysAtView, 0);
        QTest::keyClick(view, Qt::Key_Left); // a camera key, no command: the view has it
        QCOMPARE(keysAtView, 1);

        QSignalSpy newDocument(frame.Commands().KeyAction(Cmd::fileNew), &QAction::triggered);
        // The count at the view stays at 1, so Ctrl+N was taken as a command too, while the second
        // document shows that it was carried out.
        QTest::keyClick(view, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(newDocument.count(), 1);
        QCOMPARE(frame.Documents().size(), size_t(2));
        QCOMPARE(keysAtView, 1);
    }

    void SplitMakesTwoRowsAndTwoColumns()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        frame.show();
        CChildFrame* child = frame.NewDocument()->Frames().front();
        CTolvaneSplitterWnd* splitter = child->Splitter();
        QVERIFY(frame.Commands().IsEnabled(Cmd::split));
        frame.Commands().Trigger(Cmd::split);
        QCOMPARE(splitter->RowCount(), 2);
        QCOMPARE(splitter->ColumnCount(), 2);
        QCOMPARE(splitter->Views().size(), size_t(4));
        // Two rows and two columns are the limit, so the command is disabled until a row or column
        // has been closed.
        QVERIFY(!frame.Commands().IsEnabled(Cmd::split));

        splitter->View(1, 1)->setFocus();
        QTRY_COMPARE(child->ActiveView(), splitter->View(1, 1));
        QCOMPARE(frame.FindActiveView(), splitter->View(1, 1));

        // Column widths are shared by the rows.
        QSplitter* top = splitter->ColumnSplitter(0);
        top->setSizes({100, 300});
        // setSizes does not send splitterMoved, which Qt keeps for a moved handle, so the test
        // emits it to set off the code that follows a drag.
        emit top->splitterMoved(100, 1);
        QCOMPARE(splitter->ColumnSplitter(1)->sizes(), top->sizes());

        // A bar dragged to the edge closes its row or column.
        top->setSizes({0, 400});
        emit top->splitterMoved(0, 1);
        // QTRY leaves room for the column to be removed later through the event loop, outside the
        // splitter's own signal.
        QTRY_COMPARE(splitter->ColumnCount(), 1);
        QCOMPARE(splitter->RowCount(), 2);
        QSplitter* rows = splitter->RowSplitter();
        rows->setSizes({300, 0});
        emit rows->splitterMoved(300, 1);
        QTRY_COMPARE(splitter->RowCount(), 1);
        QCOMPARE(splitter->Views().size(), size_t(1));
        // The active pane was at (1, 1), a position that no longer exists. The remaining view
        // answers to (0, 0) and must be the active one, or commands would have no valid view to
        // act on.
        QVERIFY(child->ActiveView() == splitter->View(0, 0));
        QVERIFY(frame.Commands().IsEnabled(Cmd::split));
    }

    // Each pane of a split has its own current unit: the model bar shows the
    // unit of the pane that was activated last.
    void ActivatingAPaneShowsItsUnitInTheModelBar()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        CAppDocument* document = frame.NewDocument();
        CChildFrame* child = document->Frames().front();
        CUnits& units = *document->Model()->GetUnits();
        CUnit* crank = units.NewUnit(u"Crank");
        CUnit* gear = units.NewUnit(u"Gear");
        frame.Commands().Trigger(Cmd::split);
        CTolvaneSplitterWnd* splitter = child->Splitter();
        auto* first = qobject_cast<CTolvaneView*>(splitter->View(0, 0));
        auto* last = qobject_cast<CTolvaneView*>(splitter->View(1, 1));
        QVERIFY(first && last);
        last->SetCurrentUnit(gear);
        first->SetCurrentUnit(crank);
        QComboBox* combo = frame.ModelBar()->UnitCombo();
        // The starting point: pane (0, 0) is active and the combo shows its Crank, although the
        // other pane was given Gear.
        QTRY_COMPARE(child->ActiveView(), first);
        QTRY_COMPARE(combo->currentText(), QStringLiteral("Crank"));

        // The second round shows that each pane still has its own unit after the focus has gone
        // both ways, so a switch does not carry one pane's unit over to the other.
        for (int round = 0; round < 2; ++round)
        {
            last->setFocus();
            QTRY_COMPARE(child->ActiveView(), last);
            QTRY_COMPARE(combo->currentText(), QStringLiteral("Gear"));
            first->setFocus();
            QTRY_COMPARE(child->ActiveView(), first);
            QTRY_COMPARE(combo->currentText(), QStringLiteral("Crank"));
        }
    }

    void WindowMenuListsTheDocumentWindows()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        frame.show();
        frame.NewDocument();
        CAppDocument* second = frame.NewDocument();
        QMenu* window = TopMenu(frame, QStringLiteral("&Window"));
        OpenMenu(window);
        QAction* one = FindAction(window, QStringLiteral("&1 "));
        QAction* two = FindAction(window, QStringLiteral("&2 "));
        QVERIFY(one && two);
        QCOMPARE(one->text(), QStringLiteral("&1 Tolvane1"));
        QVERIFY(two->isChecked());
        // The item activates its window, so the checked, newer window gives way to the first
        // document.
        one->trigger();
        QCOMPARE(frame.ActiveDocument()->Title(), QStringLiteral("Tolvane1"));
        OpenMenu(window); // refilled, not added to
        int entries = 0;
        for (QAction* action : window->actions())
            entries += action->text().startsWith(QLatin1Char('&')) && action->text().at(1).isDigit();
        QCOMPARE(entries, 2);
        Q_UNUSED(second);
    }

    void WorkspaceIsRestoredAtTheNextStart()
    {
        {
            CMainFrame frame;
            QVERIFY(frame.Create(Depth(24)));
            frame.show();
            // Hiding the Standard bar and showing the Player and Motion bars reverses their
            // defaults, so a frame that restored nothing would fail each of the checks below.
            frame.StandardBar()->hide();
            frame.PlayerBar()->show();
            frame.MotionBar()->show();
            frame.resize(900, 700);
            // The explicit close comes before the frame is destroyed and gives it the chance to
            // store its layout.
            frame.close();
        }
        CMainFrame next;
        QVERIFY(next.Create(Depth(24)));
        next.show();
        QVERIFY(next.StandardBar()->isHidden());
        QVERIFY(!next.PlayerBar()->isHidden());
        QVERIFY(!next.MotionBar()->isHidden());
        QCOMPARE(next.size(), QSize(900, 700));
    }

    void IdleRefreshClearsTheModelBarFlagAndFillsThePanes()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        // The flag is a global shared by the program, so it is set by hand and OnIdleUpdate is
        // called directly; the test does not have to wait for the application to become idle.
        g_modelBarDirty = 1;
        frame.OnIdleUpdate();
        QCOMPARE(g_modelBarDirty, 0);
        // An empty pane means no document, while "0" further down means a document whose model has
        // no parts drawn.
        QVERIFY(frame.PartsDrawnPane()->text().isEmpty());
        QVERIFY(!frame.StandardBar()->ZoomSlider()->isEnabled());
        QVERIFY(!frame.MotionBar()->widget()->isEnabled());

        frame.NewDocument();
        frame.OnIdleUpdate();
        QCOMPARE(frame.PartsDrawnPane()->text(), QStringLiteral("0"));
        QVERIFY(frame.StandardBar()->ZoomSlider()->isEnabled());
        QVERIFY(frame.MotionBar()->widget()->isEnabled());
        QVERIFY(!frame.Commands().Action(Cmd::editUndo)->isEnabled());
        QVERIFY(frame.Commands().Action(Cmd::fileNew)->isEnabled());
    }

    void ClosingTheMainWindowClosesTheDocuments()
    {
        CMainFrame frame;
        QVERIFY(frame.Create(Depth(24)));
        frame.show();
        frame.NewDocument();
        frame.NewDocument();
        frame.Commands().Trigger(Cmd::appExit);
        QVERIFY(!frame.isVisible());
        // Checked at once, without QTRY: the documents have to be gone by the time the exit
        // command returns. The workspace state has to be stored by then as well.
        QVERIFY(frame.Documents().empty());
        QVERIFY(!CProfileTable::GetText(EProfileValue::workspaceState).empty());
    }

private:
    // Counts key presses on their way to the object it is installed on. It keeps a reference to
    // the caller's counter, so that variable has to outlive it; in the key test it is declared
    // first for that reason. Qt drops an event filter by itself when the filter object is
    // destroyed.
    class CKeyCounter : public QObject
    {
    public:
        explicit CKeyCounter(int& count) : m_count(count) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::KeyPress)
                return false;
            const int key = static_cast<QKeyEvent*>(event)->key();
            // QTest::keyClick with a modifier also sends a press of the modifier key itself.
            // Without this test, Ctrl+N would count as 1 for the Control key even though the N was
            // taken by a shortcut.
            if (key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt && key != Qt::Key_Meta)
                ++m_count;
            // Returning false lets the event go on to the view, so counting does not change what
            // the keys do.
            return false;
        }

    private:
        int& m_count;
    };

    // Makes a probe that reports the same depth however often it is asked. The number is captured
    // by value, so the probe stays valid after this function returns.
    static CMainFrame::DepthProbe Depth(int bits)
    {
        return [bits] { return bits; };
    }

    // Writes a model file into the folder of the current test and returns its path. init must have
    // made that folder first.
    QString File(const QString& name)
    {
        const QString path = m_dir->filePath(name);
        // An empty model, as a new document saves it.
        CTolvaneDoc document;
        document.OnNewDocument();
        const std::vector<uint8_t> bytes = document.StoreFile();
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        // The canonical path has symbolic links resolved, so that paths can be compared as text
        // with those on the recent list even where the temporary folder is reached through a link.
        // It would be empty for a file that does not exist, so it is asked for after the open has
        // created it. The local QFile flushes and closes on return, before the caller opens the
        // path.
        return QFileInfo(path).canonicalFilePath();
    }

    CTestServices m_services;
    // Held by pointer so that each test can have a new folder; destroying the object deletes the
    // folder with the files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

TOLVANE_QTEST_MAIN(CMainFrameTest)
#include "MainFrameTest.moc"
