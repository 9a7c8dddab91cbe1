#include "app/Commands.h"

#include "app/AppDocument.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/ModelBar.h"
#include "app/PlayerBar.h"
#include "app/ProfileTable.h"
#include "app/TolvaneToolBar.h"
#include "app/TolvaneView.h"
#include "framework/RenderState.h"
#include "model/TolvaneDoc.h"
#include "model/ViewStack.h"
#include "resources/CommandIds.h"

#include <QDockWidget>
#include <QStatusBar>

namespace
{

enum ERadioGroup
{
    looks = 1,
    renderModes = 2,
};

// A command whose behaviour is not built yet: it shows, disabled.
SCommand Unbuilt(int32_t id, int radioGroup = 0)
{
    SCommand command;
    command.id = id;
    command.radioGroup = radioGroup;
    return command;
}

SCommand Built(int32_t id, std::function<void()> handler, std::function<bool()> enabler = {})
{
    SCommand command;
    command.id = id;
    command.handler = std::move(handler);
    command.enabler = std::move(enabler);
    return command;
}

SCommand Checked(int32_t id, std::function<void()> handler, std::function<bool()> checker, int radioGroup = 0)
{
    SCommand command = Built(id, std::move(handler));
    command.checker = std::move(checker);
    command.radioGroup = radioGroup;
    return command;
}

} // namespace

void RegisterCommands(CCommandTable& table, CMainFrame& frame)
{
    CMainFrame* f = &frame;
    auto hasDocument = [f] { return f->ActiveDocument() != nullptr; };
    auto view3d = [f] { return qobject_cast<CTolvaneView*>(f->FindActiveView()); };
    auto hasView = [view3d] { return view3d() != nullptr; };
    using ViewAction = std::function<void(CTolvaneView&)>;
    using ViewTest = std::function<bool(CTolvaneView&)>;
    // A command of the active 3D view, enabled while there is one; with a
    // test, checked when it holds.
    auto onView = [view3d, hasView](int32_t id, ViewAction action, ViewTest checked = {}, int radioGroup = 0)
    {
        SCommand command = Built(
            id,
            [view3d, action]
            {
                if (CTolvaneView* view = view3d())
                    action(*view);
            },
            hasView);
        if (checked)
            command.checker = [view3d, checked]
            {
                CTolvaneView* view = view3d();
                return view && checked(*view);
            };
        command.radioGroup = radioGroup;
        return command;
    };
    auto renderMode = [onView](int32_t id, uint32_t mode)
    {
        return onView(
            id, [mode](CTolvaneView& view) { view.SetRenderMode(mode); },
            [mode](CTolvaneView& view) { return view.GetRenderMode() == mode; }, renderModes);
    };
    auto viewFlag = [](uint32_t flag)
    { return [flag](CTolvaneView& view) { return (view.GetRenderState().m_viewFlags & flag) != 0; }; };
    auto interactionMode = [onView, viewFlag](int32_t id, uint32_t flag)
    {
        return onView(
            id, [flag](CTolvaneView& view) { view.ToggleInteractionMode(flag); }, viewFlag(flag));
    };
    auto activeDocument = [f] { return f->ActiveDocument(); };
    auto barToggle = [&table, f](int32_t id, QWidget* (*bar)(CMainFrame*))
    {
        table.Add(Checked(
            id,
            [f, bar]
            {
                if (QWidget* w = bar(f))
                    f->ToggleBar(w);
            },
            [f, bar]
            {
                QWidget* w = bar(f);
                return w && !w->isHidden();
            }));
    };

    // Rows with only an id stand for commands whose behaviour is not built
    // yet: they show in menus and toolbars, disabled.
    const SCommand rows[] = {
        // File
        Built(Cmd::fileNew, [f] { f->NewDocument(); }),
        Built(Cmd::fileOpen, [f] { f->OnFileOpen(); }),
        Built(
            Cmd::fileClose, [f] { f->CloseDocument(f->ActiveDocument()); }, hasDocument),
        Built(
            Cmd::fileSave, [f] { f->OnFileSave(); }, hasDocument),
        Built(
            Cmd::fileSaveAs, [f] { f->OnFileSaveAs(); }, hasDocument),
        Unbuilt(Cmd::mergeWith),
        Unbuilt(Cmd::properties),
        Unbuilt(Cmd::saveImageAs),
        Unbuilt(Cmd::filePrint),
        Unbuilt(Cmd::filePrintPreview),
        Built(Cmd::filePrintSetup, [f] { f->OnFilePrintSetup(); }),
        Built(Cmd::appExit, [f] { f->close(); }),

        // Edit
        Built(
            Cmd::editUndo,
            [activeDocument]
            {
                if (CAppDocument* document = activeDocument())
                    document->Undo();
            },
            [activeDocument]
            {
                CAppDocument* document = activeDocument();
                return document && document->Doc().IsUndoEnabled();
            }),
        Built(
            Cmd::editRedo,
            [activeDocument]
            {
                if (CAppDocument* document = activeDocument())
                    document->Redo();
            },
            [activeDocument]
            {
                CAppDocument* document = activeDocument();
                return document && document->Doc().IsRedoEnabled();
            }),
        Unbuilt(Cmd::editCut),
        Unbuilt(Cmd::editCopy),
        Unbuilt(Cmd::editPaste),
        Unbuilt(Cmd::deletePart),
        Unbuilt(Cmd::selectAll),
        Unbuilt(Cmd::deselectAll),
        Unbuilt(Cmd::invertSelection),
        Unbuilt(Cmd::extendSelection),
        Unbuilt(Cmd::copyImage),

        // View
        renderMode(Cmd::whiteRendering, CRenderState::kModeWhite),
        renderMode(Cmd::flatRendering, CRenderState::kModeFlat),
        renderMode(Cmd::semiRealRendering, CRenderState::kModeSemiReal),
        renderMode(Cmd::realRendering, CRenderState::kModeReal),
        onView(
            Cmd::fastDrawing, [](CTolvaneView& view) { view.ToggleFastDrawing(); },
            [](CTolvaneView& view) { return view.GetRenderState().m_fastDrawing != 0; }),
        onView(
            Cmd::outlinedTransparent, [](CTolvaneView& view) { view.ToggleOutlinedTransparent(); },
            viewFlag(CRenderState::kOutlineTransparent)),
        onView(
            Cmd::backgroundColour, [](CTolvaneView& view) { view.ToggleBackground(); },
            [](CTolvaneView& view) { return view.GetRenderState().m_showBackground != 0; }),
        Unbuilt(Cmd::chooseBackgroundColour),
        Unbuilt(Cmd::viewpoints),
        onView(Cmd::defaultViewpoint, [](CTolvaneView& view) { view.OnDefaultViewpoint(); }),
        onView(Cmd::initialViewpoint, [](CTolvaneView& view) { view.ResetCamera(); }),
        Built(
            Cmd::previousViewpoint,
            [view3d]
            {
                if (CTolvaneView* view = view3d())
                    view->OnPreviousViewpoint();
            },
            [view3d]
            {
                CTolvaneView* view = view3d();
                return view && view->GetViewStack().CanGoPrevious();
            }),
        Built(
            Cmd::nextViewpoint,
            [view3d]
            {
                if (CTolvaneView* view = view3d())
                    view->OnNextViewpoint();
            },
            [view3d]
            {
                CTolvaneView* view = view3d();
                return view && view->GetViewStack().CanGoNext();
            }),
        onView(Cmd::setDefaultViewpoint, [](CTolvaneView& view) { view.OnSetDefaultViewpoint(); }),
        onView(
            Cmd::autoHideArrows, [](CTolvaneView& view) { view.ToggleAutoHideArrows(); },
            [](CTolvaneView& view) { return view.GetRenderState().m_autoHideArrows != 0; }),
        onView(
            Cmd::engagements, [](CTolvaneView& view) { view.ToggleEngagements(); },
            [](CTolvaneView& view) { return view.GetRenderState().m_showEngagements != 0; }),
        onView(Cmd::zoomIn, [](CTolvaneView& view) { view.ZoomByPercent(-1, false); }),
        onView(Cmd::zoomOut, [](CTolvaneView& view) { view.ZoomByPercent(1, false); }),

        // Step player
        Unbuilt(Cmd::playerGoToBeginning),
        Unbuilt(Cmd::playerStepBackward),
        Unbuilt(Cmd::playerPlayBackward),
        Unbuilt(Cmd::playerStop),
        Unbuilt(Cmd::playerPause),
        Unbuilt(Cmd::playerPlayForward),
        Unbuilt(Cmd::playerStepForward),
        Unbuilt(Cmd::playerGoToEnd),
        Unbuilt(Cmd::playerSavePoint),
        Unbuilt(Cmd::playerGoToSavedPoint),

        // Model
        Built(
            Cmd::addPart, [f] { f->OnAddPart(); }, [f] { return f->OnUpdateAddPart(); }),
        Unbuilt(Cmd::addNut),
        Unbuilt(Cmd::addWasher),
        Unbuilt(Cmd::partList),
        Unbuilt(Cmd::reposition),
        Unbuilt(Cmd::blocks),
        Unbuilt(Cmd::moveToBlock),
        Unbuilt(Cmd::showAllBlocks),
        Unbuilt(Cmd::unit),
        Unbuilt(Cmd::colourSchemes),
        Unbuilt(Cmd::sets),
        Unbuilt(Cmd::hideSelected),
        Unbuilt(Cmd::hideUnselected),
        Unbuilt(Cmd::unhide),
        Unbuilt(Cmd::steps),

        // Part
        Unbuilt(Cmd::rotate90),
        Unbuilt(Cmd::rotate180),
        Unbuilt(Cmd::invert),
        Unbuilt(Cmd::move),
        Unbuilt(Cmd::hook),
        Unbuilt(Cmd::unhook),
        Unbuilt(Cmd::selectHooked),
        Unbuilt(Cmd::tighten),
        Unbuilt(Cmd::link),
        Unbuilt(Cmd::engage),
        Unbuilt(Cmd::editBending),
        Unbuilt(Cmd::addBend),
        Unbuilt(Cmd::removeBend),
        Unbuilt(Cmd::softenBend),
        Unbuilt(Cmd::sharpenBend),
        Unbuilt(Cmd::resetBending),
        Unbuilt(Cmd::flatten),
        Unbuilt(Cmd::copyBending),
        Unbuilt(Cmd::invertBending),
        Unbuilt(Cmd::transparent),
        Unbuilt(Cmd::colour),
        Unbuilt(Cmd::selectInPartsList),

        // Window
        interactionMode(Cmd::zoomMode, CRenderState::kZoomMode),
        interactionMode(Cmd::centreMode, CRenderState::kCentreMode),
        interactionMode(Cmd::rotateSceneMode, CRenderState::kRotateSceneMode),
        Built(
            Cmd::newWindow, [f] { f->NewWindow(f->ActiveDocument()); }, hasDocument),
        Built(
            Cmd::split, [f] { f->OnSplit(); }, [f] { return f->CanSplit(); }),
        Built(Cmd::windowsDialog, [f] { f->OnWindowsDialog(); }),

        // Help
        Unbuilt(Cmd::helpTopics),
        Built(Cmd::goToWebPage, [f] { f->OnGoToWebPage(); }),
        Unbuilt(Cmd::checkForUpdates),
        Built(Cmd::appAbout, [f] { f->OnAppAbout(); }),

        // Keys only
        Built(Cmd::focusPartsBar, [f] { f->OnFocusPartsBar(); }),
        Built(Cmd::closeKey, [] {}),
        Built(Cmd::reservedKeyA, [] {}),
        Unbuilt(Cmd::reservedKeyB),
    };
    for (const SCommand& row : rows)
        table.Add(row);

    // The recent-file list: the first entry stands grayed for the list
    // while it is empty.
    for (int i = 0; i < kRecentFileCount; ++i)
    {
        const int32_t id = Cmd::fileRecentFirst + i;
        SCommand recent = Built(
            id, [f, i] { f->OpenRecentFile(i); }, [f, i] { return i < f->RecentFiles().size(); });
        recent.text = [f, i]
        {
            const QStringList files = f->RecentFiles();
            if (i >= files.size())
                return i == 0 ? QStringLiteral("Recent File") : QString();
            QString path = files[i];
            return QStringLiteral("&%1 %2").arg(i + 1).arg(
                path.replace(QLatin1Char('&'), QStringLiteral("&&")));
        };
        table.Add(recent);
    }

    barToggle(Cmd::viewStandardBar, [](CMainFrame* m) -> QWidget* { return m->StandardBar(); });
    barToggle(Cmd::viewModelBar, [](CMainFrame* m) -> QWidget* { return m->ModelBar(); });
    barToggle(Cmd::viewPlayerBar, [](CMainFrame* m) -> QWidget* { return m->PlayerBar(); });
    barToggle(Cmd::viewPartsBar, [](CMainFrame* m) -> QWidget* { return m->PartsBar(); });
    barToggle(Cmd::viewMotionBar, [](CMainFrame* m) -> QWidget* { return m->MotionBar(); });
    barToggle(Cmd::viewStatusBar, [](CMainFrame* m) -> QWidget* { return m->statusBar(); });

    for (int32_t id :
         {Cmd::lookWindows2000, Cmd::lookOfficeXp, Cmd::lookWindowsXp, Cmd::lookOffice2003, Cmd::lookVs2005,
          Cmd::lookVs2008, Cmd::lookBlue, Cmd::lookBlack, Cmd::lookSilver, Cmd::lookAqua})
        table.Add(Checked(
            id, [f, id] { f->OnApplicationLook(id); }, [f, id] { return f->AppLook() == id; }, looks));
}
