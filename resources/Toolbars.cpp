/*
 * Describes the toolbars as constant lists of command numbers and maps commands and cursors to
 * icon names. A caller gets the buttons of a bar from GetToolbar and asks CommandIconName for the
 * picture of each one. A 0 in a list is no command but stands between groups of buttons. The lists
 * and names are static, so the spans and views returned stay valid for the whole run.
 */
#include "resources/Toolbars.h"

#include "resources/CommandIds.h"

#include <iterator>

namespace
{

// The standard toolbar has one set of images; its two resource ids name the
// same buttons.
constexpr int32_t kStandard[] = {
    Cmd::fileNew,
    Cmd::fileOpen,
    Cmd::fileSave,
    0,
    Cmd::editCut,
    Cmd::editCopy,
    Cmd::editPaste,
    0,
    Cmd::filePrint,
    Cmd::filePrintPreview,
    0,
    Cmd::editUndo,
    Cmd::editRedo,
    0,
    Cmd::previousViewpoint,
    Cmd::nextViewpoint,
    0,
    Cmd::zoomOut,
    Cmd::zoomSlider,
    Cmd::zoomIn,
    0,
    Cmd::helpTopics,
};

// Written two to a row but read as one flat list, so the slider stands between stop and pause.
constexpr int32_t kPlayer[] = {
    Cmd::playerGoToBeginning, Cmd::playerStepBackward,
    Cmd::playerPlayBackward,  Cmd::playerStop,
    Cmd::playerSlider,        Cmd::playerPause,
    Cmd::playerPlayForward,   Cmd::playerStepForward,
    Cmd::playerGoToEnd,       0,
    Cmd::playerSavePoint,     Cmd::playerGoToSavedPoint,
};

constexpr int32_t kModel[] = {
    Cmd::flatRendering,   Cmd::semiRealRendering,
    Cmd::fastDrawing,     0,
    Cmd::addPart,         Cmd::addNut,
    Cmd::addWasher,       0,
    Cmd::currentBlock,    0,
    Cmd::rotate90,        Cmd::rotate180,
    Cmd::invert,          0,
    Cmd::currentUnit,     0,
    Cmd::rotateSceneMode, Cmd::zoomMode,
    Cmd::centreMode,
};

// Serves both icon tables, so the id is a command in one and a cursor in the other.
struct SIcon
{
    int32_t id;
    std::u16string_view name;
};

// The two sliders and the current block and current unit entries of the toolbars have no row here,
// so their icon name is empty.
constexpr SIcon kCommandIcons[] = {
    {Cmd::fileNew, u"new"},
    {Cmd::fileOpen, u"open"},
    {Cmd::fileSave, u"save"},
    {Cmd::editCut, u"cut"},
    {Cmd::editCopy, u"copy"},
    {Cmd::editPaste, u"paste"},
    {Cmd::filePrint, u"print"},
    {Cmd::filePrintPreview, u"print-preview"},
    {Cmd::editUndo, u"undo"},
    {Cmd::editRedo, u"redo"},
    {Cmd::previousViewpoint, u"viewpoint-previous"},
    {Cmd::nextViewpoint, u"viewpoint-next"},
    {Cmd::zoomOut, u"zoom-out"},
    {Cmd::zoomIn, u"zoom-in"},
    {Cmd::helpTopics, u"help"},
    {Cmd::playerGoToBeginning, u"player-beginning"},
    {Cmd::playerStepBackward, u"player-step-backward"},
    {Cmd::playerPlayBackward, u"player-play-backward"},
    {Cmd::playerStop, u"player-stop"},
    {Cmd::playerPause, u"player-pause"},
    {Cmd::playerPlayForward, u"player-play-forward"},
    {Cmd::playerStepForward, u"player-step-forward"},
    {Cmd::playerGoToEnd, u"player-end"},
    {Cmd::playerSavePoint, u"player-save-point"},
    {Cmd::playerGoToSavedPoint, u"player-saved-point"},
    {Cmd::flatRendering, u"render-flat"},
    {Cmd::semiRealRendering, u"render-semi-real"},
    {Cmd::fastDrawing, u"fast-drawing"},
    {Cmd::addPart, u"add-part"},
    {Cmd::addNut, u"add-nut"},
    {Cmd::addWasher, u"add-washer"},
    {Cmd::rotate90, u"rotate-90"},
    {Cmd::rotate180, u"rotate-180"},
    {Cmd::invert, u"invert-part"},
    {Cmd::rotateSceneMode, u"mode-rotate-scene"},
    {Cmd::zoomMode, u"mode-zoom"},
    {Cmd::centreMode, u"mode-centre"},
};

// Kept apart from the command icons, so a cursor id that equals a command number cannot pick up
// that command's picture.
constexpr SIcon kCursorIcons[] = {
    {CursorId::rotate, u"cursor-rotate"},
    {CursorId::rotating, u"cursor-rotating"},
    {CursorId::zoom, u"cursor-zoom"},
    {CursorId::centre, u"cursor-centre"},
};

// Goes through the rows one by one, so unlike the string table these need no order. If an id were
// listed twice, the first row would win.
std::u16string_view Find(std::span<const SIcon> icons, int32_t id)
{
    for (const SIcon& icon : icons)
        if (icon.id == id)
            return icon.name;
    return {};
}

} // namespace

std::span<const int32_t> GetToolbar(int32_t toolbarId)
{
    switch (toolbarId)
    {
    case ToolbarId::standard:
    case ToolbarId::standardHiColour:
        return kStandard;
    case ToolbarId::player:
        return kPlayer;
    case ToolbarId::model:
        return kModel;
    // An unknown toolbar id gives an empty list, not an error.
    default:
        return {};
    }
}

// An empty result means the command has no icon, so callers must be ready for it.
std::u16string_view CommandIconName(int32_t command)
{
    return Find(kCommandIcons, command);
}

std::u16string_view CursorIconName(int32_t cursorId)
{
    return Find(kCursorIcons, cursorId);
}
