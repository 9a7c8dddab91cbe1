#include "app/Commands.h"

#include "app/AppDocument.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/ModelBar.h"
#include "app/PlayerBar.h"
#include "app/ProfileTable.h"
#include "app/TolvaneToolBar.h"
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
        Unbuilt(Cmd::fileSave),
        Unbuilt(Cmd::fileSaveAs),
        Unbuilt(Cmd::mergeWith),
        Unbuilt(Cmd::properties),
        Unbuilt(Cmd::saveImageAs),
        Unbuilt(Cmd::filePrint),
        Unbuilt(Cmd::filePrintPreview),
        Built(Cmd::filePrintSetup, [f] { f->OnFilePrintSetup(); }),
        Built(Cmd::appExit, [f] { f->close(); }),

        // Edit
        Unbuilt(Cmd::editUndo),
        Unbuilt(Cmd::editRedo),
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
        Unbuilt(Cmd::whiteRendering, renderModes),
        Unbuilt(Cmd::flatRendering, renderModes),
        Unbuilt(Cmd::semiRealRendering, renderModes),
        Unbuilt(Cmd::realRendering, renderModes),
        Unbuilt(Cmd::fastDrawing),
        Unbuilt(Cmd::outlinedTransparent),
        Unbuilt(Cmd::backgroundColour),
        Unbuilt(Cmd::chooseBackgroundColour),
        Unbuilt(Cmd::viewpoints),
        Unbuilt(Cmd::defaultViewpoint),
        Unbuilt(Cmd::initialViewpoint),
        Unbuilt(Cmd::previousViewpoint),
        Unbuilt(Cmd::nextViewpoint),
        Unbuilt(Cmd::setDefaultViewpoint),
        Unbuilt(Cmd::autoHideArrows),
        Unbuilt(Cmd::engagements),
        Unbuilt(Cmd::zoomIn),
        Unbuilt(Cmd::zoomOut),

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
        Unbuilt(Cmd::zoomMode),
        Unbuilt(Cmd::centreMode),
        Unbuilt(Cmd::rotateSceneMode),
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
