/*
 * Builds the main window and ties document windows, bars, panes, menus and the saved profile
 * together. Create sets everything up in a fixed order, and the frame then owns the documents,
 * each living until its last window closes. Events and state changes mostly end in RequestIdle,
 * which queues one OnIdleUpdate to refresh the bars, a thumbnail step, the buttons and the status
 * panes. Global dirty flags tell that pass what to refill, and m_created keeps it from running
 * before the bars exist or during destruction. Closing the frame asks about all documents first,
 * then saves the workspace.
 */
#include "app/MainFrame.h"

#include "app/AboutDlg.h"
#include "app/AppDocument.h"
#include "app/AppResources.h"
#include "app/BarFlags.h"
#include "app/CataloguePane.h"
#include "app/ChildFrame.h"
#include "app/CommandTable.h"
#include "app/Commands.h"
#include "app/CustomizeDlg.h"
#include "app/GLView.h"
#include "app/ModelBar.h"
#include "app/MotionDlgBar.h"
#include "app/PartThumbnails.h"
#include "app/PlayerBar.h"
#include "app/TolvaneSplitterWnd.h"
#include "app/TolvaneToolBar.h"
#include "app/TolvaneView.h"
#include "app/ToolbarCustomizer.h"
#include "app/UpdateCheck.h"
#include "app/VisualLook.h"
#include "app/WindowsDlg.h"
#include "framework/View.h"
#include "platform/ProfileTable.h"
#include "platform/Services.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QUrl>

namespace
{

// A field of the document template string: 1 the document name, 3 the file
// filter's name, 4 the extension.
QString TemplateField(int index)
{
    // Fields are separated by newlines and counted from 0, so "a\nb\nc" gives "b" for index 1. An
    // index past the last field gives an empty string; a negative one is not checked for.
    const QStringList fields = LoadQString(Str::documentTemplate).split(QLatin1Char('\n'));
    return index < fields.size() ? fields[index] : QString();
}

// Resolves links and relative parts so that one file has one spelling. Qt gives an empty canonical
// path for a file that does not exist, and then the absolute path stands in, so a vanished file
// can still be looked up in the recent list.
QString CanonicalPath(const QString& path)
{
    QFileInfo info(path);
    QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Without a primary screen the answer is 24, which passes CheckColourDepth without a message.
int ScreenDepth()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 24;
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent), m_appLook(CProfileTable::GetInt(EProfileValue::applicationLook))
{
    setObjectName(QStringLiteral("mainFrame"));
}

CMainFrame::~CMainFrame()
{
    // Cleared first: deleting the windows below still sends signals to this frame, and with the
    // flag off RequestIdle, RunThumbnailStep and OnSubWindowActivated leave the bars alone.
    m_created = false;
    // The dialog works on the customizer, which goes with the frame.
    delete m_customizeDlg;
    if (m_thumbnailTimer)
        m_thumbnailTimer->stop();
    // The document windows go before the documents they point at.
    if (m_mdiArea)
        for (QMdiSubWindow* window : m_mdiArea->subWindowList())
            delete window;
    // The bars and panes report their hiding while the window base class
    // takes them down, when this frame is no longer one.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

// Returns false when the colour depth is refused. The bars, panes and customizer have not been
// made at that point, so the frame can't be used further.
bool CMainFrame::Create(DepthProbe colourDepth)
{
    setWindowIcon(ProgramIcon());
    setWindowTitle(LoadQString(Str::appName));

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setViewMode(QMdiArea::TabbedView);
    m_mdiArea->setTabsClosable(true);
    m_mdiArea->setTabsMovable(true);
    m_mdiArea->setDocumentMode(true);
    // No document icons on the tabs.
    if (auto* tabs = m_mdiArea->findChild<QTabBar*>())
        tabs->setIconSize(QSize(0, 0));
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);

    // The look comes before any bar so that the bars are built in it.
    OnApplicationLook(m_appLook);

    // The commands are registered before anything that shows them. Both sets of menus are built
    // once here, and UpdateMenuBar later only swaps which set is in the menu bar.
    m_commands = new CCommandTable(this);
    RegisterCommands(*m_commands, *this);
    m_commands->SetWindowListFiller([this](QMenu* menu, QAction* anchor) { FillWindowList(menu, anchor); });
    connect(m_commands, &CCommandTable::Triggered, this, [this] { RequestIdle(); });
    m_mainMenus = m_commands->BuildMenuBar(MenuId::mainFrame, this);
    m_documentMenus = m_commands->BuildMenuBar(MenuId::document, this);
    UpdateMenuBar();

    // The caller may pass its own probe; an empty one is replaced by the depth of the primary
    // screen.
    if (!CheckColourDepth(colourDepth ? colourDepth : DepthProbe(ScreenDepth)))
        return false;

    CreateBars();
    CreatePanes();
    CreateStatusBar();
    setAcceptDrops(true);
    // The user's toolbars exist before the workspace places them.
    m_customizer->LoadUserImages();
    m_customizer->Restore();
    m_wndToolBar->SyncZoomPos();
    RestoreWorkspace();

    // Installed on the application, so input to any widget, dialogs and document windows included,
    // reaches eventFilter. It comes after the bars, which the idle pass uses.
    qApp->installEventFilter(this);
    // The first idle pass fills every bar.
    g_modelBarDirty = true;
    g_partsBarDirty = true;
    g_motionBarDirty = true;
    // Must be set before RequestIdle, which otherwise returns without queuing the first pass.
    m_created = true;
    RequestIdle();
    return true;
}

// Below 16 bits the program refuses to start, from 16 to 23 it leaves the choice to the user, and
// from 24 it passes silently. Retry probes again, so a depth changed meanwhile from 16 to 24 ends
// the loop with true.
bool CMainFrame::CheckColourDepth(const DepthProbe& colourDepth)
{
    for (;;)
    {
        const int depth = colourDepth();
        if (depth < 16)
        {
            Services().messages->Show(Str::tooFewColours, {}, MessageButtons::ok);
            return false;
        }
        if (depth >= 24)
            return true;
        switch (Services().messages->Show(Str::lowColourWarning, {}, MessageButtons::abortRetryIgnore))
        {
        case MessageAnswer::abort:
            return false;
        case MessageAnswer::retry:
            continue;
        default:
            return true;
        }
    }
}

// The customizer comes first because each program bar is registered with it.
void CMainFrame::CreateBars()
{
    // The bars get a function rather than a view pointer, since the active view changes with the
    // window and the split pane.
    auto activeView = [this] { return FindActiveView(); };
    m_customizer = new CToolbarCustomizer(*this, *m_commands);
    connect(m_customizer, &CToolbarCustomizer::CustomizeRequested, this, &CMainFrame::OnViewCustomize);
    connect(m_customizer, &CToolbarCustomizer::BarsChanged, this, [this] { RequestIdle(); });

    m_wndToolBar = new CTolvaneToolBar(LoadQString(Str::standardBarTitle), activeView, this);
    m_wndToolBar->setObjectName(QStringLiteral("standardBar"));
    // The callback supplies the action for the one id that stands for a control living in the bar
    // itself, and null for other ids. The model and player bars do the same for their combos and
    // slider.
    m_customizer->AddProgramBar(m_wndToolBar, ToolbarId::standardHiColour,
                                [this](int32_t id) -> QAction*
                                { return id == Cmd::zoomSlider ? m_wndToolBar->ZoomSlider() : nullptr; });
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    // Side by side the two bars are wider than a window's usual width.
    addToolBarBreak(Qt::TopToolBarArea);

    m_wndModelBar = new CModelBar(LoadQString(Str::modelBarTitle), activeView, this);
    m_wndModelBar->setObjectName(QStringLiteral("modelBar"));
    m_customizer->AddProgramBar(m_wndModelBar, ToolbarId::model,
                                [this](int32_t id) -> QAction*
                                {
                                    if (id == Cmd::currentBlock)
                                        return m_wndModelBar->BlockComboAction();
                                    return id == Cmd::currentUnit ? m_wndModelBar->UnitComboAction()
                                                                  : nullptr;
                                });
    connect(m_wndModelBar, &CModelBar::BlocksDialogRequested, this,
            [this] { m_commands->Trigger(Cmd::blocks); });
    addToolBar(Qt::TopToolBarArea, m_wndModelBar);

    m_wndPlayerBar = new CPlayerBar(LoadQString(Str::playerBarTitle), activeView, this);
    m_wndPlayerBar->setObjectName(QStringLiteral("playerBar"));
    m_customizer->AddProgramBar(m_wndPlayerBar, ToolbarId::player,
                                [this](int32_t id) -> QAction* {
                                    return id == Cmd::playerSlider ? m_wndPlayerBar->PlayerSlider() : nullptr;
                                });
    addToolBar(Qt::BottomToolBarArea, m_wndPlayerBar);
    // Hidden by default; the workspace state restored later in Create may show it again.
    m_wndPlayerBar->hide();

    // The View menus' toolbar lists name the user's toolbars too.
    if (QAction* customize = m_commands->Action(Cmd::viewCustomize))
        for (QObject* object : customize->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(object))
                connect(menu, &QMenu::aboutToShow, this, [this, menu] { ListUserBars(menu); });
}

// Runs each time a View menu is about to open, so bars made or removed since then are right. The
// entries belong to the toolbars and vanish with them, which is why they are held as guarded
// pointers.
void CMainFrame::ListUserBars(QMenu* menu)
{
    for (const QPointer<QAction>& entry : m_userBarEntries)
        if (entry)
            menu->removeAction(entry);
    m_userBarEntries.clear();
    const QList<QAction*> actions = menu->actions();
    // With Customize at index 5, the new entries go before index 4, its separator. If Customize is
    // missing or comes first, there is no anchor and insertAction appends at the end.
    const qsizetype customize = actions.indexOf(m_commands->Action(Cmd::viewCustomize));
    // Before the separator that precedes Customize.
    QAction* before = customize > 0 ? actions[customize - 1] : nullptr;
    for (QToolBar* bar : m_customizer->UserBars())
    {
        QAction* toggle = bar->toggleViewAction();
        menu->insertAction(before, toggle);
        m_userBarEntries.push_back(toggle);
    }
}

// Qt returns null when there is no bar or dock to list; an empty menu then takes its place so that
// Customize can still be reached. The caller owns the menu.
QMenu* CMainFrame::createPopupMenu()
{
    QMenu* menu = QMainWindow::createPopupMenu();
    if (!menu)
        menu = new QMenu(this);
    menu->addSeparator();
    menu->addAction(m_commands->Action(Cmd::viewCustomize));
    return menu;
}

CCustomizeDlg* CMainFrame::CustomizeDialog() const
{
    return m_customizeDlg;
}

// The dialog is modeless and deletes itself when closed. A second request while it is open brings
// the same one to the front.
void CMainFrame::OnViewCustomize()
{
    if (!m_customizeDlg)
    {
        m_customizeDlg = new CCustomizeDlg(*m_customizer, *m_commands, this);
        m_customizeDlg->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_customizeDlg->show();
    m_customizeDlg->raise();
    m_customizeDlg->activateWindow();
}

void CMainFrame::CreatePanes()
{
    m_wndPartsBar = new QDockWidget(LoadQString(Str::partsBarTitle), this);
    m_wndPartsBar->setObjectName(QStringLiteral("partsBar"));
    m_wndPartsPane = new CResizableDlgBar([this] { return FindActiveView(); }, m_wndPartsBar);
    m_wndPartsBar->setWidget(m_wndPartsPane);
    connect(m_wndPartsPane, &CResizableDlgBar::RefreshNeeded, this, [this] { RequestIdle(); });
    // The manager asks for the model through the active view each time instead of keeping a
    // pointer that a closed document would leave dangling. No view gives a null model.
    m_thumbnails = std::make_unique<CBitmapManager>(
        [this]() -> CModel*
        {
            auto* view = dynamic_cast<CView*>(FindActiveView());
            return view ? view->GetModel() : nullptr;
        });
    m_wndPartsPane->SetThumbnailManager(m_thumbnails.get());
    m_thumbnailTimer = new QTimer(this);
    m_thumbnailTimer->setSingleShot(true);
    // A zero interval fires when the event loop comes round again, so each batch of pictures is a
    // separate turn and input is handled in between.
    m_thumbnailTimer->setInterval(0);
    connect(m_thumbnailTimer, &QTimer::timeout, this, &CMainFrame::RunThumbnailStep);
    addDockWidget(Qt::RightDockWidgetArea, m_wndPartsBar);
    resizeDocks({m_wndPartsBar}, {260}, Qt::Horizontal);

    m_wndMotionBar = new QDockWidget(LoadQString(Str::motionBarTitle), this);
    m_wndMotionBar->setObjectName(QStringLiteral("motionBar"));
    m_wndMotionPane =
        new CMotionDlgBar([this] { return qobject_cast<CTolvaneView*>(FindActiveView()); }, m_wndMotionBar);
    m_wndMotionBar->setWidget(m_wndMotionPane);
    addDockWidget(Qt::RightDockWidgetArea, m_wndMotionBar);
    m_wndMotionBar->hide();

    for (QDockWidget* dock : {m_wndPartsBar, m_wndMotionBar})
        connect(dock, &QDockWidget::visibilityChanged, this, [this] { RequestIdle(); });
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    m_messagePane = new QLabel(LoadQString(Str::ready), bar);
    m_messagePane->setObjectName(QStringLiteral("messagePane"));
    bar->addWidget(m_messagePane, 1);
    // The label is a reference to the member pointer, so the loop below fills m_partPane,
    // m_blockPane and m_partsDrawnPane themselves.
    struct SPane
    {
        QLabel*& label;
        const char* name;
        const char* caption;
        int width;
    };
    for (const SPane& pane :
         {SPane{m_partPane, "partPane", "Part:", 300}, SPane{m_blockPane, "blockPane", "Block:", 80},
          SPane{m_partsDrawnPane, "partsDrawnPane", "Parts drawn:", 64}})
    {
        pane.label = new QLabel(bar);
        pane.label->setObjectName(QString::fromLatin1(pane.name));
        pane.label->setToolTip(QString::fromLatin1(pane.caption));
        pane.label->setMinimumWidth(pane.width);
        pane.label->setFrameShape(QFrame::StyledPanel);
        pane.label->setFrameShadow(QFrame::Sunken);
        bar->addPermanentWidget(pane.label);
    }
}

// Documents

CAppDocument* CMainFrame::NewDocument()
{
    // The counter goes up before it is known whether a document was made, so a failed attempt uses
    // up its number and names are not repeated within a run.
    std::unique_ptr<CAppDocument> document =
        CAppDocument::CreateNew(TemplateField(1) + QString::number(++m_untitledCount));
    if (!document)
        return nullptr;
    return AddDocument(std::move(document));
}

// Takes ownership and hands back a plain pointer, valid until OnChildFrameClosed erases the
// document with its last window. Both callbacks are set before the first window exists.
CAppDocument* CMainFrame::AddDocument(std::unique_ptr<CAppDocument> document)
{
    CAppDocument* raw = document.get();
    raw->SetChangedCallback([this] { UpdateTitle(); });
    raw->SetSavePathChooser([this](const QString& suggested) { return AskSavePath(suggested); });
    m_documents.push_back(std::move(document));
    CreateChildFrame(raw);
    return raw;
}

// Gives back the document already open for this path, if there is one, with its first window
// brought forward, so a file is not loaded twice. Returns null when the file can't be read or the
// load fails.
CAppDocument* CMainFrame::OpenDocumentFile(const QString& path)
{
    const QString canonical = CanonicalPath(path);
    for (const auto& document : m_documents)
        if (!document->Path().isEmpty() && document->Path() == canonical)
        {
            if (!document->Frames().empty())
                m_mdiArea->setActiveSubWindow(document->Frames().front());
            return document.get();
        }
    QFileInfo info(canonical);
    if (!info.isFile() || !info.isReadable())
    {
        Services().messages->Show(
            0, ToU16(QStringLiteral("The file %1 cannot be opened.").arg(QDir::toNativeSeparators(path))),
            MessageButtons::ok);
        // The message shows the path as the caller wrote it, but the list is searched by the
        // canonical form, the one AddRecentFile stores below.
        RemoveRecentFile(canonical);
        return nullptr;
    }
    std::unique_ptr<CAppDocument> document = CAppDocument::Open(canonical);
    if (!document)
        return nullptr;
    CAppDocument* raw = AddDocument(std::move(document));
    // Only a file that really opened moves to the top of the recent list.
    AddRecentFile(canonical);
    return raw;
}

CChildFrame* CMainFrame::NewWindow(CAppDocument* document)
{
    return document ? CreateChildFrame(document) : nullptr;
}

// Makes one more window on a document, whether its first or another. The signals are connected
// before the window is activated, so the changes that activation causes are already seen here.
CChildFrame* CMainFrame::CreateChildFrame(CAppDocument* document)
{
    auto* frame = new CChildFrame(document);
    frame->CreateClient();
    m_mdiArea->addSubWindow(frame);
    connect(frame, &CChildFrame::Closed, this, &CMainFrame::OnChildFrameClosed);
    // Another pane of a split has its own current unit and step.
    connect(frame, &CChildFrame::ActiveViewChanged, this,
            [this]
            {
                g_modelBarDirty = true;
                g_motionBarDirty = true;
                RequestIdle();
            });
    connect(frame, &CChildFrame::BarsChanged, this, [this] { UpdateBars(); });
    // Closed arrives while the window still exists, so the menus and title are worked out once
    // more when it is gone.
    connect(frame, &QObject::destroyed, this,
            [this]
            {
                UpdateMenuBar();
                UpdateTitle();
                RequestIdle();
            });
    // Document windows open maximised; the first of a run as it was left.
    int32_t state = CChildFrame::stateMaximized;
    if (m_firstChildActivation)
    {
        m_firstChildActivation = false;
        state = CProfileTable::GetInt(EProfileValue::childFrame, CChildFrame::stateMaximized);
    }
    frame->ApplyShowState(state);
    m_mdiArea->setActiveSubWindow(frame);
    // Set by hand as well, because the area reports no active window while the program itself is
    // inactive; ActiveChildFrame falls back on this pointer.
    m_currentFrame = frame;
    if (CGLView* view = frame->ActiveView())
        view->setFocus();
    UpdateMenuBar();
    UpdateTitle();
    RequestIdle();
    return frame;
}

// The document is fetched before the detach, and its window list is tested after it. With two
// windows open, closing the first leaves the document alone and closing the second destroys it.
void CMainFrame::OnChildFrameClosed(CChildFrame* frame)
{
    CAppDocument* document = frame->Document();
    frame->DetachDocument();
    if (m_currentFrame == frame)
        m_currentFrame = m_mdiArea->activeSubWindow();
    if (document && document->Frames().empty())
    {
        // Forgotten before the document is destroyed; otherwise a new document at the same address
        // would pass for the old one and the parts bar would not be marked for refilling.
        if (m_activeDocument == document)
            m_activeDocument = nullptr;
        auto it = std::find_if(m_documents.begin(), m_documents.end(),
                               [document](const auto& owned) { return owned.get() == document; });
        if (it != m_documents.end())
            m_documents.erase(it);
    }
    UpdateMenuBar();
    UpdateTitle();
    RequestIdle();
}

// A false answer from SaveModified keeps every window of the document open.
void CMainFrame::CloseDocument(CAppDocument* document)
{
    if (!document || !document->SaveModified())
        return;
    // Asked once for the document, not again by each of its windows.
    document->SetCloseConfirmed(true);
    // A copy, because each close takes a window out of the document's own list. The last close
    // also destroys the document, so the pointer must not be used after the loop.
    std::vector<CChildFrame*> frames = document->Frames();
    for (CChildFrame* frame : frames)
        frame->close();
}

// Grouped by document, not in tab order. The list is a copy, so callers may close windows while
// walking it.
std::vector<CChildFrame*> CMainFrame::ChildFrames() const
{
    std::vector<CChildFrame*> frames;
    for (const auto& document : m_documents)
        frames.insert(frames.end(), document->Frames().begin(), document->Frames().end());
    return frames;
}

CChildFrame* CMainFrame::ActiveChildFrame() const
{
    if (!m_mdiArea)
        return nullptr;
    // Qt reports no active subwindow while another top-level window has the focus, such as a
    // dialog or a floating pane. The last current frame then answers, provided it still has a
    // document.
    auto* frame = qobject_cast<CChildFrame*>(m_mdiArea->activeSubWindow());
    if (!frame)
        frame = qobject_cast<CChildFrame*>(m_currentFrame.data());
    return frame && frame->Document() ? frame : nullptr;
}

CAppDocument* CMainFrame::ActiveDocument() const
{
    CChildFrame* frame = ActiveChildFrame();
    return frame ? frame->Document() : nullptr;
}

CGLView* CMainFrame::FindActiveView() const
{
    CChildFrame* frame = ActiveChildFrame();
    return frame ? frame->ActiveView() : nullptr;
}

// Recent files

QStringList CMainFrame::RecentFiles() const
{
    // Empty slots are skipped, so an index counts files and not slots: slots "a", "", "b" give "b"
    // index 1. OpenRecentFile uses the same counting.
    QStringList files;
    for (int i = 0; i < kRecentFileCount; ++i)
    {
        QString file = ToQString(CProfileTable::GetText(CProfileTable::RecentFile(i)));
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

// Writes every slot, with empty text past the end of the list, so that a shortened list leaves no
// old entries behind.
static void StoreRecentFiles(const QStringList& files)
{
    for (int i = 0; i < kRecentFileCount; ++i)
        CProfileTable::SetText(CProfileTable::RecentFile(i),
                               i < files.size() ? ToU16(files[i]) : std::u16string());
}

// A path already listed moves up instead of appearing twice: adding "c" to "a, b, c" stores "c, a,
// b". On a full list a new path pushes out the last one.
void CMainFrame::AddRecentFile(const QString& path)
{
    QStringList files = RecentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFileCount)
        files.removeLast();
    StoreRecentFiles(files);
}

void CMainFrame::RemoveRecentFile(const QString& path)
{
    QStringList files = RecentFiles();
    if (files.removeAll(path) > 0)
        StoreRecentFiles(files);
}

// An index out of range does nothing. The list is a local copy, which matters because opening a
// file reorders or shortens the stored one.
void CMainFrame::OpenRecentFile(int index)
{
    const QStringList files = RecentFiles();
    if (index >= 0 && index < files.size())
        OpenDocumentFile(files[index]);
}

// Panes

int CMainFrame::GetChosenPartKind() const
{
    // Without a pane the answer is -1, meaning that no kind is chosen.
    return m_wndPartsPane ? m_wndPartsPane->GetChosenPartKind() : -1;
}

void CMainFrame::ShowInPartsBar(int catalogueIndex)
{
    if (m_wndPartsPane && m_wndPartsPane->isVisible())
        m_wndPartsPane->ShowInList(catalogueIndex);
}

// The pictures are not redrawn here; the idle pass queued below does it through RunThumbnailStep.
void CMainFrame::InvalidateThumbnails()
{
    if (m_thumbnails)
        m_thumbnails->InvalidateColours();
    RequestIdle();
}

int CMainFrame::AddChosenPart()
{
    return m_wndPartsPane ? m_wndPartsPane->AddChosenPart() : 0;
}

// While the parts bar is hidden the command only opens and focuses it, so that the user can see
// what would be added; the next call adds the chosen part.
void CMainFrame::OnAddPart()
{
    if (m_wndPartsBar->isHidden())
    {
        m_wndPartsBar->show();
        m_wndPartsBar->raise();
        m_wndPartsBar->widget()->setFocus();
        return;
    }
    AddChosenPart();
}

// With the bar hidden the command stays enabled whatever the view says, since it would then only
// show the bar.
bool CMainFrame::OnUpdateAddPart() const
{
    if (!m_wndPartsBar || m_wndPartsBar->isHidden())
        return true;
    CGLView* view = FindActiveView();
    return !view || view->UpdateAddPartUI();
}

void CMainFrame::OnFocusPartsBar()
{
    if (m_wndPartsBar->isHidden())
        m_wndPartsBar->show();
    m_wndPartsBar->widget()->setFocus(Qt::ShortcutFocusReason);
}

void CMainFrame::ToggleBar(QWidget* bar)
{
    // isHidden reads the bar's own state, while isVisible would also be false whenever a parent is
    // not shown.
    bar->setVisible(bar->isHidden());
    RequestIdle();
}

// Idle

void CMainFrame::RunThumbnailStep()
{
    if (!m_thumbnails || !m_created)
        return;
    // The thumbnails draw on the thread that paints the views: a big model's
    // first picture would wait for a pane of them.
    CGLView* view = FindActiveView();
    // Nothing is queued while waiting; the view's first painted frame starts the timer again.
    if (view && view->isVisible() && !view->HasShownFrame())
    {
        // Idle passes can come here many times before that frame, and remembering the view keeps
        // each of them from adding another connection.
        if (m_thumbnailsAwait != view)
        {
            m_thumbnailsAwait = view;
            connect(
                view, &CGLView::FirstFrameShown, this,
                [this]
                {
                    m_thumbnailsAwait = nullptr;
                    m_thumbnailTimer->start();
                },
                Qt::SingleShotConnection);
        }
        return;
    }
    m_thumbnails->OnIdle();
    m_wndPartsPane->RenderVisibleThumbnails(*m_thumbnails);
    // Two per pass, and passes while any are left, so that the pictures
    // come without the user having to stir the window.
    if (m_thumbnails->HasPendingWork())
        m_thumbnailTimer->start();
}

// Merges requests: three key events before the event loop comes round give one update. The timer
// is bound to this frame and does not fire once the frame is destroyed.
void CMainFrame::RequestIdle()
{
    if (m_idlePending || !m_created)
        return;
    m_idlePending = true;
    QTimer::singleShot(0, this,
                       [this]
                       {
                           // Cleared before the update, so a request made during it queues another
                           // pass instead of being lost.
                           m_idlePending = false;
                           OnIdleUpdate();
                       });
}

// Needs the bars, panes and customizer, so it may only run once Create has set m_created.
void CMainFrame::OnIdleUpdate()
{
    UpdateBars();
    RunThumbnailStep();
    for (QToolBar* bar : m_customizer->Bars())
        m_commands->UpdateToolBar(bar);
    UpdateStatusPanes();
}

void CMainFrame::UpdateBars()
{
    m_wndToolBar->UpdateZoomSlider();
    m_wndPlayerBar->UpdateSlider();
    CGLView* view = FindActiveView();
    // The combos are refilled only when something has marked them dirty, while the sliders and
    // panes are called on every pass.
    if (g_modelBarDirty)
    {
        m_wndModelBar->UpdateCombos();
        if (view)
            m_partsDrawnPane->setText(view->FormatPartsDrawn());
        g_modelBarDirty = false;
    }
    m_wndPartsPane->UpdatePane();
    m_wndMotionPane->UpdateControls();
}

// Without a document window the three value panes are emptied. A window that has no view yet
// leaves the old texts standing.
void CMainFrame::UpdateStatusPanes()
{
    CChildFrame* frame = ActiveChildFrame();
    CGLView* view = frame ? frame->ActiveView() : nullptr;
    if (!frame)
    {
        m_partPane->clear();
        m_blockPane->clear();
        m_partsDrawnPane->clear();
        return;
    }
    if (!view)
        return;
    m_partPane->setText(view->PartPaneText());
    m_blockPane->setText(view->BlockPaneText());
    m_partsDrawnPane->setText(view->FormatPartsDrawn());
    m_messagePane->setText(LoadQString(view->StatusMessageId()));
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
        // Only queues a pass, so the bars are updated after the event has had its effect. The
        // event itself goes on to its receiver.
        RequestIdle();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Look

void CMainFrame::OnApplicationLook(int32_t lookId)
{
    // Create also comes through here with the stored look, so the choice is applied and saved in
    // one place for startup and for the menu.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_appLook = lookId;
    CVisualLook::Apply(lookId);
    update();
    CProfileTable::SetInt(EProfileValue::applicationLook, lookId);
    QApplication::restoreOverrideCursor();
}

// Menus and title

void CMainFrame::UpdateMenuBar()
{
    // Does nothing when the right set is already up. The test for an empty bar lets the first call
    // through, when no menus have been added yet.
    const bool documents = !ChildFrames().empty();
    if (documents == m_documentMenusShown && !menuBar()->actions().isEmpty())
        return;
    m_documentMenusShown = documents;
    // Clearing only takes the menus out of the bar; they live on in the two lists and can be added
    // again.
    menuBar()->clear();
    for (QMenu* menu : documents ? m_documentMenus : m_mainMenus)
        menuBar()->addMenu(menu);
}

void CMainFrame::UpdateTitle()
{
    const QString app = LoadQString(Str::appName);
    CChildFrame* frame = ActiveChildFrame();
    CAppDocument* document = frame ? frame->Document() : nullptr;
    if (!document)
    {
        setWindowTitle(app);
        setWindowModified(false);
        return;
    }
    // Qt replaces "[*]" with an asterisk while the window is marked modified and with nothing
    // otherwise, so "Name[*] - App" shows as "Name* - App" for unsaved changes.
    setWindowTitle(document->FrameTitle(frame) + QStringLiteral("[*] - ") + app);
    setWindowModified(document->IsModified());
}

// The window is null when the area loses its active window; the current frame is then kept, so the
// bars still have a view to work on.
void CMainFrame::OnSubWindowActivated(QMdiSubWindow* window)
{
    auto* frame = qobject_cast<CChildFrame*>(window);
    if (frame && frame->Document())
        m_currentFrame = frame;
    if (frame && frame->Document())
    {
        g_modelBarDirty = true;
        g_motionBarDirty = true;
        // Another document may have other colours.
        InvalidateThumbnails();
        // Moving between two windows of one document leaves the parts list as it is; only a change
        // of document has it refilled.
        if (m_activeDocument != frame->Document())
        {
            g_partsBarDirty = true;
            m_activeDocument = frame->Document();
        }
    }
    UpdateTitle();
    // Updates at once instead of queuing, so the bars match the new window straight away. During
    // startup and destruction the bars may not be there, hence the test.
    if (m_created)
        OnIdleUpdate();
}

void CMainFrame::FillWindowList(QMenu* menu, QAction* anchor)
{
    // Deleting an action also removes it from its menu, so the list is rebuilt from nothing each
    // time.
    for (QAction* action : m_windowListActions)
        delete action;
    m_windowListActions.clear();
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
    anchor->setVisible(!windows.isEmpty());
    int number = 0;
    for (QMdiSubWindow* window : windows)
    {
        auto* frame = qobject_cast<CChildFrame*>(window);
        if (!frame || !frame->Document())
            continue;
        QString title = frame->Document()->FrameTitle(frame);
        // A single ampersand would mark a shortcut letter and disappear from the text; doubled,
        // "A&B" is shown as written.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is filled in first and the title last, so a percent sign in the title is not
        // taken for a placeholder. The first entry becomes "&1 Name", with 1 as its shortcut key.
        // Windows without a document take no number.
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(title), menu);
        action->setCheckable(true);
        action->setChecked(frame == ActiveChildFrame());
        connect(action, &QAction::triggered, this, [this, window] { m_mdiArea->setActiveSubWindow(window); });
        menu->addAction(action);
        m_windowListActions.push_back(action);
    }
}

// Commands

void CMainFrame::OnFileOpen()
{
    // A cancelled dialog gives an empty list, and nothing is opened.
    for (const QString& path : AskOpenPaths())
        OpenDocumentFile(path);
}

QStringList CMainFrame::AskOpenPaths()
{
    const QString filter = TemplateField(3) + QStringLiteral(";;") + tr("All Files (*)");
    return QFileDialog::getOpenFileNames(this, tr("Open"), QString(), filter);
}

// Documents call this through the chooser set in AddDocument. No value means that the user
// cancelled.
std::optional<QString> CMainFrame::AskSavePath(const QString& suggested)
{
    QFileDialog dialog(this, tr("Save As"), suggested, TemplateField(3));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds this suffix to a name typed without one. The dot is taken out of the field,
    // so ".abc" becomes "abc".
    dialog.setDefaultSuffix(TemplateField(4).remove(QLatin1Char('.')));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

void CMainFrame::OnFileSave()
{
    // The path is read after the save, and only a save that succeeded reaches the recent list.
    if (CAppDocument* document = ActiveDocument())
        if (document->Save())
            AddRecentFile(document->Path());
}

void CMainFrame::OnFileSaveAs()
{
    if (CAppDocument* document = ActiveDocument())
        if (document->SaveAs())
            AddRecentFile(document->Path());
}

QPrinter& CMainFrame::Printer()
{
    // Made on first use and then kept, so the page settings chosen in the setup dialog last as
    // long as the frame.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void CMainFrame::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

bool CMainFrame::CanSplit() const
{
    // False without an active window or while that window has no splitter.
    CChildFrame* frame = ActiveChildFrame();
    return frame && frame->Splitter() && frame->Splitter()->CanSplit();
}

void CMainFrame::OnSplit()
{
    if (CChildFrame* frame = ActiveChildFrame())
        frame->Splitter()->Split();
}

void CMainFrame::OnWindowsDialog()
{
    CWindowsDlg dialog(m_mdiArea, ActiveChildFrame(), this);
    dialog.exec();
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg dialog(this);
    connect(&dialog, &CAboutDlg::LinkClicked, this, &CMainFrame::OnGoToWebPage);
    dialog.exec();
}

CUpdateCommand& CMainFrame::UpdateCommand()
{
    if (!m_updateCommand)
        m_updateCommand = new CUpdateCommand(this);
    return *m_updateCommand;
}

void CMainFrame::OnCheckForUpdates()
{
    UpdateCommand().Run();
}

bool CMainFrame::IsCheckingForUpdates() const
{
    // Tests the pointer instead of calling UpdateCommand(), so that asking for the state does not
    // create the command.
    return m_updateCommand && m_updateCommand->IsRunning();
}

void CMainFrame::OnGoToWebPage()
{
    QDesktopServices::openUrl(QUrl(LoadQString(Str::homePageAddress)));
}

// Window events

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Every modified document is asked first; a cancel keeps them all open.
    for (const auto& document : m_documents)
    {
        // No window is closed until every document has agreed. If the third of three is cancelled,
        // the confirmations given to the first two are withdrawn, so they will be asked again next
        // time.
        if (!document->SaveModified())
        {
            for (const auto& asked : m_documents)
                asked->SetCloseConfirmed(false);
            event->ignore();
            return;
        }
        // Keeps the windows closed below from asking the user a second time.
        document->SetCloseConfirmed(true);
    }
    for (CChildFrame* frame : ChildFrames())
        if (!frame->close())
        {
            event->ignore();
            return;
        }
    if (m_customizeDlg)
        m_customizeDlg->close();
    // Saved only when the close goes through, and while the bars and panes still exist to be
    // recorded.
    SaveWorkspace();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // One local file among the dragged items is enough to accept the drag; dropEvent skips the
    // others.
    if (event->mimeData()->hasUrls())
        for (const QUrl& url : event->mimeData()->urls())
            if (url.isLocalFile())
            {
                event->acceptProposedAction();
                return;
            }
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            OpenDocumentFile(url.toLocalFile());
    event->acceptProposedAction();
    activateWindow();
}

void CMainFrame::SaveWorkspace()
{
    // The geometry and state are binary, so they are stored in the text profile as Base64, which
    // is plain ASCII and survives the Latin-1 conversions in both directions.
    m_customizer->Save();
    CProfileTable::SetText(EProfileValue::workspaceGeometry,
                           ToU16(QString::fromLatin1(saveGeometry().toBase64())));
    CProfileTable::SetText(EProfileValue::workspaceState, ToU16(QString::fromLatin1(saveState().toBase64())));
}

void CMainFrame::RestoreWorkspace()
{
    const QByteArray geometry = QByteArray::fromBase64(
        ToQString(CProfileTable::GetText(EProfileValue::workspaceGeometry)).toLatin1());
    // A first run, or geometry that Qt rejects, falls back to a fixed size.
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        resize(1024, 768);
    const QByteArray state =
        QByteArray::fromBase64(ToQString(CProfileTable::GetText(EProfileValue::workspaceState)).toLatin1());
    // Qt matches bars and docks by object name, so renaming one loses its saved place. With no
    // saved state the layout stays as CreateBars and CreatePanes made it.
    if (!state.isEmpty())
        restoreState(state);
}
