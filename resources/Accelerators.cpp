/*
 * Keeps the fixed table that ties keys to command ids and hands it out as a read-only view.
 */
#include "resources/Accelerators.h"

#include "resources/CommandIds.h"

namespace
{

// No key appears twice, so the order of entries decides nothing; keep it so when adding one. A
// second key for a command is simply another entry, as addPart shows.
constexpr SAccelerator kAccelerators[] = {
    {Cmd::fileNew, u"Ctrl+N"},
    {Cmd::fileOpen, u"Ctrl+O"},
    {Cmd::fileSave, u"Ctrl+S"},
    {Cmd::filePrint, u"Ctrl+P"},
    {Cmd::editUndo, u"Ctrl+Z"},
    {Cmd::editRedo, u"Ctrl+Y"},
    {Cmd::editCut, u"Ctrl+X"},
    {Cmd::editCopy, u"Ctrl+C"},
    {Cmd::editPaste, u"Ctrl+V"},
    {Cmd::deletePart, u"Del"},
    {Cmd::addPart, u"Return"},
    {Cmd::addPart, u"Enter"}, // the keypad's Enter
    {Cmd::addNut, u"N"},
    {Cmd::addWasher, u"W"},
    {Cmd::rotate90, u"R"},
    {Cmd::invert, u"I"},
    {Cmd::hook, u"H"},
    {Cmd::unhook, u"U"},
    {Cmd::tighten, u"T"},
    {Cmd::selectInPartsList, u"S"},
    {Cmd::softenBend, u"Ctrl+F"},
    {Cmd::sharpenBend, u"Ctrl+H"},
    {Cmd::defaultViewpoint, u"Home"},
    {Cmd::initialViewpoint, u"Ctrl+Home"},
    {Cmd::viewPartsBar, u"Ctrl+A"},
    {Cmd::viewMotionBar, u"Ctrl+M"},
    {Cmd::focusPartsBar, u"Alt+F6"},
    {Cmd::playerStepBackward, u"F2"},
    {Cmd::playerStepForward, u"F3"},
    {Cmd::playerPause, u"Space"},
    {Cmd::closeKey, u"Ctrl+F4"},
    {Cmd::reservedKeyA, u"Ctrl+Shift+L"},
    {Cmd::reservedKeyB, u"Ctrl+L"},
};

} // namespace

// The span refers to the static table itself and takes its length from it, so it stays valid for
// the whole run and new entries need no count updated.
std::span<const SAccelerator> GetAccelerators()
{
    return kAccelerators;
}
