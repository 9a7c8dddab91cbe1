#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class CUpdateCommand;
class QTimer;
class CAppDocument;
class CBitmapManager;
class CResizableDlgBar;
class CChildFrame;
class CCommandTable;
class CGLView;
class CModelBar;
class CMotionDlgBar;
class CPlayerBar;
class CTolvaneToolBar;
class CToolbarCustomizer;
class CCustomizeDlg;

// The program's one top-level window: menus, toolbars, the Parts and Motion
// panes, the status bar and the tabbed document windows. It runs the idle
// refresh of the bars and is the way to the panes for the rest of the program.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    // Measures the display's bits per pixel.
    using DepthProbe = std::function<int()>;

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Builds menus, bars, panes and status bar and restores the saved
    // workspace. False when the program must not start (too few colours).
    bool Create(DepthProbe colourDepth = {});
    // Below 16 bits per pixel: string 178, false. Below 24: string 4916 with
    // Abort (false), Retry (measure again) and Ignore (true).
    static bool CheckColourDepth(const DepthProbe& colourDepth);

    // Documents
    CAppDocument* NewDocument();
    // Opens the file in a new document window, or activates the window that
    // shows it already; null when the file cannot be opened.
    CAppDocument* OpenDocumentFile(const QString& path);
    CChildFrame* NewWindow(CAppDocument* document);
    void CloseDocument(CAppDocument* document);
    const std::vector<std::unique_ptr<CAppDocument>>& Documents() const { return m_documents; }
    std::vector<CChildFrame*> ChildFrames() const;

    CChildFrame* ActiveChildFrame() const;
    CAppDocument* ActiveDocument() const;
    // The active document window's active view; null without one.
    CGLView* FindActiveView() const;

    // Recent files, newest first, at most four.
    QStringList RecentFiles() const;
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);
    void OpenRecentFile(int index);

    // Bars and panes
    CCommandTable& Commands() const { return *m_commands; }
    QMdiArea* MdiArea() const { return m_mdiArea; }
    CTolvaneToolBar* StandardBar() const { return m_wndToolBar; }
    CModelBar* ModelBar() const { return m_wndModelBar; }
    CPlayerBar* PlayerBar() const { return m_wndPlayerBar; }
    QDockWidget* PartsBar() const { return m_wndPartsBar; }
    CResizableDlgBar* PartsPane() const { return m_wndPartsPane; }
    CBitmapManager* Thumbnails() const { return m_thumbnails.get(); }
    QDockWidget* MotionBar() const { return m_wndMotionBar; }
    CMotionDlgBar* MotionPane() const { return m_wndMotionPane; }
    QLabel* MessagePane() const { return m_messagePane; }
    QLabel* PartPane() const { return m_partPane; }
    QLabel* BlockPane() const { return m_blockPane; }
    QLabel* PartsDrawnPane() const { return m_partsDrawnPane; }
    bool ShowsDocumentMenus() const { return m_documentMenusShown; }
    CToolbarCustomizer& Customizer() const { return *m_customizer; }
    // The open Customize dialog; null while it is closed.
    CCustomizeDlg* CustomizeDialog() const;

    // The catalogue pane's choice for hole clicks; -1 while nothing is chosen.
    int GetChosenPartKind() const;
    void ShowInPartsBar(int catalogueIndex);
    void InvalidateThumbnails();
    int AddChosenPart();

    // The idle step: bars, toolbar enabling and status panes. RequestIdle
    // runs it once the pending events are done.
    void RequestIdle();
    void OnIdleUpdate();
    void UpdateBars();

    int32_t AppLook() const { return m_appLook; }
    void OnApplicationLook(int32_t lookId);

    // Handlers of the frame's commands
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // The file dialogs of Open and Save As; empty or none when cancelled.
    virtual QStringList AskOpenPaths();
    virtual std::optional<QString> AskSavePath(const QString& suggested);
    void OnFilePrintSetup();
    void OnAddPart();
    bool OnUpdateAddPart() const;
    void OnFocusPartsBar();
    void ToggleBar(QWidget* bar);
    void OnSplit();
    bool CanSplit() const;
    void OnWindowsDialog();
    // Opens the modeless Customize dialog, or brings it to the front.
    void OnViewCustomize();
    // The bars' context menu: every bar and pane, then Customize.
    QMenu* createPopupMenu() override;
    void OnAppAbout();
    void OnGoToWebPage();
    // Help > Check for Updates: runs in the background, one at a time.
    void OnCheckForUpdates();
    bool IsCheckingForUpdates() const;
    CUpdateCommand& UpdateCommand();
    QPrinter& Printer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateBars();
    void CreatePanes();
    // The thumbnails' idle step; asks for further passes while some are left.
    void RunThumbnailStep();
    void CreateStatusBar();
    CAppDocument* AddDocument(std::unique_ptr<CAppDocument> document);
    CChildFrame* CreateChildFrame(CAppDocument* document);
    void OnChildFrameClosed(CChildFrame* frame);
    void OnSubWindowActivated(QMdiSubWindow* window);
    void UpdateMenuBar();
    void UpdateTitle();
    void UpdateStatusPanes();
    void FillWindowList(QMenu* menu, QAction* anchor);
    void ListUserBars(QMenu* menu);
    void SaveWorkspace();
    void RestoreWorkspace();

    CCommandTable* m_commands = nullptr;
    QMdiArea* m_mdiArea = nullptr;
    CTolvaneToolBar* m_wndToolBar = nullptr;
    CModelBar* m_wndModelBar = nullptr;
    CPlayerBar* m_wndPlayerBar = nullptr;
    CToolbarCustomizer* m_customizer = nullptr;
    QPointer<CCustomizeDlg> m_customizeDlg;
    // The user toolbars' entries in the View menus' toolbar lists.
    std::vector<QPointer<QAction>> m_userBarEntries;
    QDockWidget* m_wndPartsBar = nullptr;
    CResizableDlgBar* m_wndPartsPane = nullptr;
    std::unique_ptr<CBitmapManager> m_thumbnails;
    QTimer* m_thumbnailTimer = nullptr;
    // The view whose first picture the thumbnails wait for.
    QPointer<CGLView> m_thumbnailsAwait;
    QDockWidget* m_wndMotionBar = nullptr;
    CMotionDlgBar* m_wndMotionPane = nullptr;
    QLabel* m_messagePane = nullptr;
    QLabel* m_partPane = nullptr;
    QLabel* m_blockPane = nullptr;
    QLabel* m_partsDrawnPane = nullptr;
    std::vector<QMenu*> m_mainMenus;
    std::vector<QMenu*> m_documentMenus;
    bool m_documentMenusShown = false;
    std::vector<QAction*> m_windowListActions;
    std::vector<std::unique_ptr<CAppDocument>> m_documents;
    CAppDocument* m_activeDocument = nullptr; // the document the bars last showed
    // The document window in front: it stays so while a menu or a dialog
    // has the focus and the MDI area reports no active window.
    // Held as a plain object: it is read while a frame is being taken down,
    // when the frame is no longer of its own class.
    QPointer<QObject> m_currentFrame;
    std::unique_ptr<QPrinter> m_printer;
    CUpdateCommand* m_updateCommand = nullptr;
    int32_t m_appLook;
    int m_untitledCount = 0;
    bool m_firstChildActivation = true;
    bool m_idlePending = false;
    bool m_created = false;
};
