/*
 * Fills the command table, pairing each id with closures that act on the main frame, its active
 * document or its active 3D view. Small factories build the common shapes of command, and local
 * lambdas in RegisterCommands add the lookup of the view or the question to the model. No closure
 * holds a document or a view: those that need one ask the frame for the active one when they run,
 * so the entries stay valid while windows open and close. The table keeps the closures after
 * registration ends, so the frame has to outlive their use.
 */
#include "app/Commands.h"

#include "app/AppDocument.h"
#include "app/ChildFrame.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/ModelBar.h"
#include "app/PartListDlg.h"
#include "app/PlayerBar.h"
#include "app/StepsDlg.h"
#include "app/TolvaneToolBar.h"
#include "app/TolvaneView.h"
#include "framework/RenderState.h"
#include "model/TolvaneDoc.h"
#include "model/ViewStack.h"
#include "platform/ProfileTable.h"
#include "resources/CommandIds.h"

#include <QDockWidget>
#include <QStatusBar>

namespace
{

// Numbers start at 1 because SCommand uses 0 for a command outside any group. The values must
// differ, or two unrelated sets of commands would fall into one radio group.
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

// Leaves the check mark, changing text and radio group at their defaults. Without the last
// argument the enabler is an empty function and the table treats the command as enabled at all
// times, so a handler registered that way must cope with having no document or view.
SCommand Built(int32_t id, std::function<void()> handler, std::function<bool()> enabler = {})
{
    SCommand command;
    command.id = id;
    command.handler = std::move(handler);
    command.enabler = std::move(enabler);
    return command;
}

// Takes the command by value and hands back the changed copy, so it can wrap another factory's
// result right inside the array of rows. It serves a command that needs both an enabler and a
// check, since Checked sets no enabler.
SCommand WithChecker(SCommand command, std::function<bool()> checker)
{
    command.checker = std::move(checker);
    return command;
}

// Built without an enabler, so the command can be chosen whatever is open. A radio group of 0
// gives a plain check mark, another value a radio mark shared with the commands of that group.
SCommand Checked(int32_t id, std::function<void()> handler, std::function<bool()> checker, int radioGroup = 0)
{
    SCommand command = Built(id, std::move(handler));
    command.checker = std::move(checker);
    command.radioGroup = radioGroup;
    return command;
}

} // namespace

// First defines the lookups and factories, then enters the fixed rows, the recent files, whose ids
// are computed, and the bars and looks, which follow one pattern each. Whatever a stored closure
// captures is captured by value; the table is captured by reference only in barToggle, which runs
// and finishes inside this call.
void RegisterCommands(CCommandTable& table, CMainFrame& frame)
{
    // Capturing the reference parameter by value would copy the frame itself, so the closures
    // capture this pointer instead.
    CMainFrame* f = &frame;
    auto hasDocument = [f] { return f->ActiveDocument() != nullptr; };
    // qobject_cast gives null both when no view is active and when the active view is of another
    // class, so the 3D view commands are disabled in either case.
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
                // The enabler may have been asked some time ago, so the view is looked up and
                // tested again here; without one the command does nothing.
                if (CTolvaneView* view = view3d())
                    action(*view);
            },
            hasView);
        // An empty test leaves the checker empty, which the table reads as no check mark. Wrapping
        // an empty test instead would throw as soon as the check was asked for.
        if (checked)
            command.checker = [view3d, checked]
            {
                CTolvaneView* view = view3d();
                return view && checked(*view);
            };
        command.radioGroup = radioGroup;
        return command;
    };
    // The four render modes share one radio group, and the view has a single mode value, so at
    // most the one row whose mode equals it is marked.
    auto renderMode = [onView](int32_t id, uint32_t mode)
    {
        return onView(
            id, [mode](CTolvaneView& view) { view.SetRenderMode(mode); },
            [mode](CTolvaneView& view) { return view.GetRenderMode() == mode; }, renderModes);
    };
    // Makes a test that holds when the view has the flag's bit set: with view flags 0x6, a flag of
    // 0x4 gives 0x4 and is checked, a flag of 0x1 gives 0 and is not.
    auto viewFlag = [](uint32_t flag)
    { return [flag](CTolvaneView& view) { return (view.GetRenderState().m_viewFlags & flag) != 0; }; };
    // No group is passed, so each mode shows its own check mark and not a radio mark. What
    // choosing one mode does to the others is left to the view.
    auto interactionMode = [onView, viewFlag](int32_t id, uint32_t flag)
    {
        return onView(
            id, [flag](CTolvaneView& view) { view.ToggleInteractionMode(flag); }, viewFlag(flag));
    };
    // A step player command: the view's state machine with amount 1.
    auto player = [onView](int32_t id, ViewTest checked = {})
    {
        // The command id itself is passed on, so PlayerCommand has to know each id registered
        // through here. Rows that give no test get no check mark.
        return onView(
            id, [id](CTolvaneView& view) { view.PlayerCommand(id, 1); }, std::move(checked));
    };
    // A command of the active 3D view that a model update handler enables.
    using ModelUpdate = void (CModel::*)(CView*, CCmdUI*);
    // The enabler runs the given update handler of the model through AskModel and reads back only
    // its enabled answer. With no 3D view the command is disabled without asking the model.
    auto onModel = [view3d](int32_t id, ViewAction action, ModelUpdate update)
    {
        return Built(
            id,
            [view3d, action]
            {
                if (CTolvaneView* view = view3d())
                    action(*view);
            },
            [view3d, update]
            {
                CTolvaneView* view = view3d();
                return view && view->AskModel(update).enabled;
            });
    };
    auto activeDocument = [f] { return f->ActiveDocument(); };
    // bar is a plain function pointer, so the calls below pass lambdas without captures that fetch
    // the bar from the frame. It is fetched anew at each use, and a null bar makes the command do
    // nothing and show unchecked.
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
                // isHidden reports the bar's own state. isVisible would also be false while the
                // main window is hidden, and the check mark would go although the bar was not
                // turned off.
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
        onView(Cmd::mergeWith, [](CTolvaneView& view) { view.OnMergeWith(); }),
        Built(
            Cmd::properties,
            [f]
            {
                // Tested again because the enabler's answer may be out of date by the time the
                // handler runs.
                if (CAppDocument* document = f->ActiveDocument())
                    document->Doc().OnProperties();
            },
            hasDocument),
        onView(Cmd::saveImageAs, [](CTolvaneView& view) { view.OnSaveImageAs(); }),
        onView(Cmd::filePrint, [f](CTolvaneView& view) { view.OnFilePrint(f->Printer()); }),
        onView(Cmd::filePrintPreview, [f](CTolvaneView& view) { view.OnFilePrintPreview(f->Printer()); }),
        Built(Cmd::filePrintSetup, [f] { f->OnFilePrintSetup(); }),
        Built(Cmd::appExit, [f] { f->close(); }),

        // Edit
        Built(
            Cmd::editUndo,
            [activeDocument]
            {
                // The undo goes through the CAppDocument, while the enabler asks Doc() whether
                // there is anything to undo. Both come from the active document, so the command
                // needs no active 3D view.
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
                // Redo has its own test and does not follow from undo: after one of several undos
                // both can be enabled.
                CAppDocument* document = activeDocument();
                return document && document->Doc().IsRedoEnabled();
            }),
        onModel(
            Cmd::editCut, [](CTolvaneView& view) { view.OnCut(); }, &CModel::UpdateSelectionUI),
        onModel(
            Cmd::editCopy, [](CTolvaneView& view) { view.OnCopy(); }, &CModel::UpdateSelectionUI),
        onModel(
            Cmd::editPaste, [](CTolvaneView& view) { view.OnPaste(); }, &CModel::UpdatePasteUI),
        onModel(
            Cmd::deletePart, [](CTolvaneView& view) { view.OnDeletePart(); }, &CModel::UpdateDeleteUI),
        onView(Cmd::selectAll, [](CTolvaneView& view) { view.OnSelectAll(); }),
        onView(Cmd::deselectAll, [](CTolvaneView& view) { view.OnDeselectAll(); }),
        onView(Cmd::invertSelection, [](CTolvaneView& view) { view.OnInvertSelection(); }),
        onModel(
            Cmd::extendSelection, [](CTolvaneView& view) { view.OnExtendSelection(); },
            &CModel::UpdateExtendSelectionUI),
        onView(Cmd::copyImage, [](CTolvaneView& view) { view.OnCopyImage(); }),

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
        onView(Cmd::chooseBackgroundColour, [](CTolvaneView& view) { view.OnChooseBackgroundColour(); }),
        onView(Cmd::viewpoints, [](CTolvaneView& view) { view.OnViewpoints(); }),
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
                // onView would enable this whenever a 3D view is active, so the row is written out
                // to ask the view stack as well.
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
                // Each end of the stack disables only its own direction, so this is asked
                // separately from the previous viewpoint.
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
        player(Cmd::playerGoToBeginning),
        player(Cmd::playerStepBackward),
        player(Cmd::playerPlayBackward, [](CTolvaneView& view) { return view.PlayDirection() == -1; }),
        player(Cmd::playerStop),
        player(Cmd::playerPause, [](CTolvaneView& view) { return view.IsPlayerPaused(); }),
        player(Cmd::playerPlayForward, [](CTolvaneView& view) { return view.PlayDirection() == 1; }),
        player(Cmd::playerStepForward),
        player(Cmd::playerGoToEnd),
        player(Cmd::playerSavePoint),
        player(Cmd::playerGoToSavedPoint),

        // Model
        Built(
            Cmd::addPart, [f] { f->OnAddPart(); }, [f] { return f->OnUpdateAddPart(); }),
        onModel(
            Cmd::addNut, [](CTolvaneView& view) { view.OnAddNut(); }, &CModel::UpdateAddNutUI),
        onModel(
            Cmd::addWasher, [](CTolvaneView& view) { view.OnAddWasher(); }, &CModel::UpdateAddWasherUI),
        onView(Cmd::partList,
               [](CTolvaneView& view)
               {
                   // The dialog takes the model and the document's path and title, so a view
                   // lacking either opens nothing. exec returns only when the dialog closes, so
                   // the dialog can be a local object.
                   CAppDocument* document = view.AppDocument();
                   if (!document || !view.GetModel())
                       return;
                   CPartListDlg dialog(*view.GetModel(), document->Path(), document->Title(), &view);
                   dialog.exec();
               }),
        onView(Cmd::reposition, [](CTolvaneView& view) { view.OnReposition(); }),
        onView(Cmd::blocks, [](CTolvaneView& view) { view.OnBlocks(); }),
        onModel(
            Cmd::moveToBlock, [](CTolvaneView& view) { view.OnMoveToBlock(); }, &CModel::UpdateSelectionUI),
        onView(Cmd::showAllBlocks, [](CTolvaneView& view) { view.OnShowAllBlocks(); }),
        onView(Cmd::unit, [](CTolvaneView& view) { view.OnUnit(); }),
        onView(Cmd::colourSchemes, [](CTolvaneView& view) { view.OnColourSchemes(); }),
        onView(Cmd::sets, [](CTolvaneView& view) { view.OnSets(); }),
        onModel(
            Cmd::hideSelected, [](CTolvaneView& view) { view.OnHideParts(1); }, &CModel::UpdateSelectionUI),
        onView(Cmd::hideUnselected, [](CTolvaneView& view) { view.OnHideParts(0); }),
        onView(Cmd::unhide, [](CTolvaneView& view) { view.OnUnhide(); }),
        Built(Cmd::steps,
              [f]
              {
                  // No enabler is given, so the command is enabled even with no document open, and
                  // the dialog gets the frame and not a view.
                  CStepsDlg dialog(f);
                  dialog.exec();
              }),

        // Part
        onModel(
            Cmd::rotate90, [](CTolvaneView& view) { view.OnRotate(90.0); }, &CModel::UpdateRotateUI),
        onModel(
            Cmd::rotate180, [](CTolvaneView& view) { view.OnRotate(180.0); }, &CModel::UpdateRotateUI),
        onModel(
            Cmd::invert, [](CTolvaneView& view) { view.OnInvert(); }, &CModel::UpdateInvertUI),
        onModel(
            Cmd::move, [](CTolvaneView& view) { view.OnMove(); }, &CModel::UpdateMoveUI),
        onModel(
            Cmd::hook, [](CTolvaneView& view) { view.OnHook(); }, &CModel::UpdateHookUI),
        onModel(
            Cmd::unhook, [](CTolvaneView& view) { view.OnUnhook(); }, &CModel::UpdateHookUI),
        onModel(
            Cmd::selectHooked, [](CTolvaneView& view) { view.OnSelectHooked(); },
            &CModel::UpdateSelectHookedUI),
        onModel(
            Cmd::tighten, [](CTolvaneView& view) { view.OnTighten(); }, &CModel::UpdateTightenUI),
        onModel(
            Cmd::link, [](CTolvaneView& view) { view.OnLink(); }, &CModel::UpdateTwoSelectedUI),
        onModel(
            Cmd::engage, [](CTolvaneView& view) { view.OnEngage(); }, &CModel::UpdateTwoSelectedUI),
        onModel(
            Cmd::editBending, [](CTolvaneView& view) { view.OnEditBending(); },
            &CModel::UpdateInvertBendingUI),
        onModel(
            Cmd::addBend, [](CTolvaneView& view) { view.OnAddBend(); }, &CModel::UpdateAddBendUI),
        onModel(
            Cmd::removeBend, [](CTolvaneView& view) { view.OnRemoveBend(); }, &CModel::UpdateRemoveBendUI),
        onModel(
            Cmd::softenBend, [](CTolvaneView& view) { view.OnSoftenBend(true); },
            &CModel::UpdateSoftenBendUI),
        onModel(
            Cmd::sharpenBend, [](CTolvaneView& view) { view.OnSoftenBend(false); },
            &CModel::UpdateSharpenBendUI),
        onModel(
            Cmd::resetBending, [](CTolvaneView& view) { view.OnResetBending(); },
            &CModel::UpdateResetBendingUI),
        onModel(
            Cmd::flatten, [](CTolvaneView& view) { view.OnFlatten(); }, &CModel::UpdateFlattenUI),
        onModel(
            Cmd::copyBending, [](CTolvaneView& view) { view.OnCopyBending(); }, &CModel::UpdateCopyBendingUI),
        onModel(
            Cmd::invertBending, [](CTolvaneView& view) { view.OnInvertBending(); },
            &CModel::UpdateInvertBendingUI),
        WithChecker(onModel(
                        Cmd::transparent, [](CTolvaneView& view) { view.OnTransparent(); },
                        &CModel::UpdateTransparentEnable),
                    [view3d]
                    {
                        // Some of the selection transparent shows checked
                        // too: choosing it then clears them all.
                        CTolvaneView* view = view3d();
                        // Enabling and checking are two questions to the model:
                        // UpdateTransparentEnable went to onModel above, and this one reads only
                        // the check value. Any value but 0 counts, so a mixed selection gets the
                        // same mark as a fully transparent one.
                        return view && view->AskModel(&CModel::UpdateTransparentCheck).check != 0;
                    }),
        onModel(
            Cmd::colour, [](CTolvaneView& view) { view.OnColour(); }, &CModel::UpdateSelectionUI),
        Built(
            Cmd::selectInPartsList,
            [view3d]
            {
                if (CTolvaneView* view = view3d())
                    view->OnSelectInPartsList();
            },
            [view3d]
            {
                // Enabled by a question to the view itself and not by a model update handler, so
                // neither onView nor onModel fits and the row is spelled out.
                CTolvaneView* view = view3d();
                return view && view->CanSelectInPartsList();
            }),

        // Window
        interactionMode(Cmd::zoomMode, CRenderState::kZoomMode),
        interactionMode(Cmd::centreMode, CRenderState::kCentreMode),
        interactionMode(Cmd::rotateSceneMode, CRenderState::kRotateSceneMode),
        Built(
            Cmd::newWindow, [f] { f->NewWindow(f->ActiveDocument()); }, hasDocument),
        Built(
            Cmd::split, [f] { f->OnSplit(); }, [f] { return f->CanSplit(); }),
        Built(Cmd::windowsDialog, [f] { f->OnWindowsDialog(); }),
        Built(Cmd::viewCustomize, [f] { f->OnViewCustomize(); }),

        // Help
        Unbuilt(Cmd::helpTopics),
        Built(Cmd::goToWebPage, [f] { f->OnGoToWebPage(); }),
        Built(
            Cmd::checkForUpdates, [f] { f->OnCheckForUpdates(); },
            [f] { return !f->IsCheckingForUpdates(); }),
        Built(Cmd::appAbout, [f] { f->OnAppAbout(); }),

        // Keys only
        Built(Cmd::focusPartsBar, [f] { f->OnFocusPartsBar(); }),
        // The document window's close key, as the window menu of a
        // tabbed document area would have it: the last window of a
        // modified document asks to save first.
        Built(
            Cmd::closeKey,
            [f]
            {
                // The enabler speaks for the document and this for its window, so the window is
                // tested separately. close() sends a close event, in which the closing can still
                // be refused.
                if (CChildFrame* window = f->ActiveChildFrame())
                    window->close();
            },
            hasDocument),
        Built(Cmd::reservedKeyA, [] {}),
        Unbuilt(Cmd::reservedKeyB),
    };
    // Add gets a copy of each row, as the array is const. reservedKeyA has an empty handler and
    // therefore counts as enabled though it does nothing, while reservedKeyB has no handler and is
    // disabled; the key action takes the keys of either.
    for (const SCommand& row : rows)
        table.Add(row);

    // The recent-file list: the first entry stands grayed for the list
    // while it is empty.
    for (int i = 0; i < kRecentFileCount; ++i)
    {
        // Ids run on from fileRecentFirst, so the whole count has to fit into the ids set aside
        // for the list: entry 0 is fileRecentFirst, entry 3 is fileRecentFirst + 3.
        const int32_t id = Cmd::fileRecentFirst + i;
        // i is captured by value, since the loop variable is gone when the command runs. The list
        // is read at each question: with 2 files, entries 0 and 1 are enabled and entry 2 is not.
        SCommand recent = Built(
            id, [f, i] { f->OpenRecentFile(i); }, [f, i] { return i < f->RecentFiles().size(); });
        recent.text = [f, i]
        {
            const QStringList files = f->RecentFiles();
            // An empty text hides the item, so with 2 files the entries from 2 on vanish. With no
            // files only entry 0 shows, and the enabler keeps it disabled because 0 < 0 fails.
            if (i >= files.size())
                return i == 0 ? QStringLiteral("Recent File") : QString();
            // A copy, because replace works in place and files is const.
            QString path = files[i];
            // The number becomes the mnemonic, and ampersands of the path are doubled so that they
            // show as themselves: entry 0 with R&D/a gives &1 R&&D/a. The path goes in with the
            // last arg call, so a %1 in a file name is left as it is.
            return QStringLiteral("&%1 %2").arg(i + 1).arg(
                path.replace(QLatin1Char('&'), QStringLiteral("&&")));
        };
        table.Add(recent);
    }

    // The lambdas spell out QWidget* because an accessor may return a derived class, and a lambda
    // converts to the function pointer of barToggle only if the return types match exactly.
    barToggle(Cmd::viewStandardBar, [](CMainFrame* m) -> QWidget* { return m->StandardBar(); });
    barToggle(Cmd::viewModelBar, [](CMainFrame* m) -> QWidget* { return m->ModelBar(); });
    barToggle(Cmd::viewPlayerBar, [](CMainFrame* m) -> QWidget* { return m->PlayerBar(); });
    barToggle(Cmd::viewPartsBar, [](CMainFrame* m) -> QWidget* { return m->PartsBar(); });
    barToggle(Cmd::viewMotionBar, [](CMainFrame* m) -> QWidget* { return m->MotionBar(); });
    barToggle(Cmd::viewStatusBar, [](CMainFrame* m) -> QWidget* { return m->statusBar(); });

    // The command id is also the value compared with AppLook(), so at most one look of the group
    // is marked. Each closure holds its own copy of id, as the loop variable does not last.
    for (int32_t id :
         {Cmd::lookWindows2000, Cmd::lookOfficeXp, Cmd::lookWindowsXp, Cmd::lookOffice2003, Cmd::lookVs2005,
          Cmd::lookVs2008, Cmd::lookBlue, Cmd::lookBlack, Cmd::lookSilver, Cmd::lookAqua})
        table.Add(Checked(
            id, [f, id] { f->OnApplicationLook(id); }, [f, id] { return f->AppLook() == id; }, looks));
}
