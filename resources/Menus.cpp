/*
 * Keeps the program's menus as constant flat arrays of items, where nesting is written as a popup
 * item and the end item that closes it. Small constexpr builders and shared marker items make the
 * rows, and macros splice in runs of items that several menus have in common, since one array
 * cannot be inserted into another's initialiser. GetMenu picks an array by menu id and hands it
 * out as a span, and GetMenuIds gives the ids a caller can pass to it. The arrays and their text
 * literals last as long as the program, so callers own nothing and free nothing.
 */
#include "resources/Menus.h"

#include "resources/CommandIds.h"

#include <iterator>

namespace
{

// Builds a row that carries a command number. The text is kept as a view, not a copy, so it has to
// outlive the item; the u"" literals used below do.
constexpr SMenuItem Item(int32_t command, std::u16string_view text)
{
    return {MenuItemKind::command, command, text};
}
// Opens a sub-menu: each item after it belongs to this popup until the kEnd that matches it. Every
// Popup therefore needs exactly one kEnd, or the items that follow land on the wrong level.
constexpr SMenuItem Popup(std::u16string_view text)
{
    // A popup has no command of its own, so the field is filled with 0.
    return {MenuItemKind::popup, 0, text};
}
constexpr SMenuItem kSeparator{MenuItemKind::separator, 0, {}};
// Closes the popup opened last and not yet closed. It carries no name of what it closes, so only
// the balance of popups and ends gives the nesting.
constexpr SMenuItem kEnd{MenuItemKind::end, 0, {}};
// Marks a place in the menu, not an entry: it has neither text nor command. Only the Window popup
// of kDocumentMenu uses it, as its last item before the end.
constexpr SMenuItem kWindowList{MenuItemKind::windowList, 0, {}};

// Shared by both menu bars.
#define TOLVANE_BARS_AND_LOOKS                                                                               \
    Popup(u"&Toolbars and Docking Windows"), Item(Cmd::viewStandardBar, u"&Standard"),                       \
        Item(Cmd::viewModelBar, u"&Model"), Item(Cmd::viewPartsBar, u"P&arts\tCtrl+A"),                      \
        Item(Cmd::viewPlayerBar, u"&Player"), Item(Cmd::viewMotionBar, u"M&otion\tCtrl+M"), kSeparator,      \
        Item(Cmd::viewCustomize, u"Customize..."), kEnd, Item(Cmd::viewStatusBar, u"&Status Bar"),           \
        Popup(u"&Application Look"), Item(Cmd::lookWindows2000, u"Windows &2000"),                           \
        Item(Cmd::lookOfficeXp, u"Office &XP"), Item(Cmd::lookWindowsXp, u"&Windows XP"),                    \
        Item(Cmd::lookOffice2003, u"Office 200&3"), Item(Cmd::lookVs2005, u"Visual Studio 200&5"),           \
        Item(Cmd::lookVs2008, u"Visual Studio 200&8"), Popup(u"Office 200&7"),                               \
        Item(Cmd::lookBlue, u"&Blue Style"), Item(Cmd::lookBlack, u"B&lack Style"),                          \
        Item(Cmd::lookSilver, u"&Silver Style"), Item(Cmd::lookAqua, u"&Aqua Style"), kEnd, kEnd

// A whole popup with its own end, so it stands at the top level of both bars. Like the other
// macros here it has no trailing comma; the array that uses it writes one.
#define TOLVANE_HELP_MENU                                                                                    \
    Popup(u"&Help"), Item(Cmd::helpTopics, u"&Help Topics"), kSeparator,                                     \
        Item(Cmd::goToWebPage, u"&Go to Tolvane Web page"),                                                  \
        Item(Cmd::checkForUpdates, u"&Check for Updates"), kSeparator,                                       \
        Item(Cmd::appAbout, u"&About Tolvane..."), kEnd

// The smaller menu bar: it has no Edit, Model, Part or Window popup, and no commands that save or
// print. Depth traced through View: the popup makes it 1, Toolbars 2 and its end 1 again,
// Application Look 2, Office 2007 3, the two ends that close the macro bring it back to 1, and the
// kEnd after the macro to 0.
constexpr SMenuItem kMainFrameMenu[] = {
    Popup(u"&File"),
    Item(Cmd::fileNew, u"&New\tCtrl+N"),
    Item(Cmd::fileOpen, u"&Open...\tCtrl+O"),
    kSeparator,
    Item(Cmd::filePrintSetup, u"P&rint Setup..."),
    kSeparator,
    Item(Cmd::fileRecentFirst, u"Recent File"),
    kSeparator,
    Item(Cmd::appExit, u"E&xit"),
    kEnd,
    Popup(u"&View"),
    TOLVANE_BARS_AND_LOOKS,
    kEnd,
    TOLVANE_HELP_MENU,
};

// The full menu bar. In View the shared macro is followed by more items, which works because the
// macro closes only the popups it opened and leaves View open. The two ends in a row at the bottom
// of View close Step Player first and then View; with one missing, Model and all popups after it
// would become sub-menus of View.
constexpr SMenuItem kDocumentMenu[] = {
    Popup(u"&File"),
    Item(Cmd::fileNew, u"&New\tCtrl+N"),
    Item(Cmd::fileOpen, u"&Open...\tCtrl+O"),
    Item(Cmd::fileClose, u"&Close"),
    Item(Cmd::fileSave, u"&Save\tCtrl+S"),
    Item(Cmd::fileSaveAs, u"Save &As..."),
    kSeparator,
    Item(Cmd::mergeWith, u"&Merge With..."),
    Item(Cmd::properties, u"Proper&ties"),
    kSeparator,
    Item(Cmd::saveImageAs, u"Save &Image As..."),
    kSeparator,
    Item(Cmd::filePrint, u"&Print...\tCtrl+P"),
    Item(Cmd::filePrintPreview, u"Print Pre&view"),
    Item(Cmd::filePrintSetup, u"P&rint Setup..."),
    kSeparator,
    Item(Cmd::fileRecentFirst, u"Recent File"),
    kSeparator,
    Item(Cmd::appExit, u"E&xit"),
    kEnd,

    Popup(u"&Edit"),
    Item(Cmd::editUndo, u"&Undo\tCtrl+Z"),
    Item(Cmd::editRedo, u"&Redo\tCtrl+Y"),
    kSeparator,
    Item(Cmd::editCut, u"Cu&t\tCtrl+X"),
    Item(Cmd::editCopy, u"&Copy\tCtrl+C"),
    Item(Cmd::editPaste, u"&Paste\tCtrl+V"),
    Item(Cmd::deletePart, u"&Delete\tDel"),
    kSeparator,
    Item(Cmd::selectAll, u"Select &All"),
    Item(Cmd::deselectAll, u"D&eselect All"),
    Item(Cmd::invertSelection, u"&Invert Selection"),
    Item(Cmd::extendSelection, u"E&xtend Selection"),
    kSeparator,
    Item(Cmd::copyImage, u"Copy I&mage"),
    kEnd,

    Popup(u"&View"),
    TOLVANE_BARS_AND_LOOKS,
    kSeparator,
    Item(Cmd::whiteRendering, u"&White Rendering"),
    Item(Cmd::flatRendering, u"Flat &Colour Rendering"),
    Item(Cmd::semiRealRendering, u"Semi&-real Rendering"),
    Item(Cmd::realRendering, u"&Real Rendering"),
    kSeparator,
    Item(Cmd::fastDrawing, u"&Fast Drawing"),
    Item(Cmd::outlinedTransparent, u"&Outlined Transparent Parts"),
    kSeparator,
    Item(Cmd::backgroundColour, u"&Background Colour"),
    Item(Cmd::chooseBackgroundColour, u"C&hoose Background Colour..."),
    kSeparator,
    Item(Cmd::viewpoints, u"&Viewpoints..."),
    Item(Cmd::defaultViewpoint, u"&Default Viewpoint\tHome"),
    Item(Cmd::initialViewpoint, u"&Initial Viewpoint\tCtrl+Home"),
    Item(Cmd::previousViewpoint, u"&Previous Viewpoint"),
    Item(Cmd::nextViewpoint, u"&Next Viewpoint"),
    Item(Cmd::setDefaultViewpoint, u"Set as Defau&lt Viewpoint"),
    kSeparator,
    Item(Cmd::autoHideArrows, u"A&uto Hide Arrows"),
    Item(Cmd::engagements, u"&Engagements"),
    kSeparator,
    Popup(u"Step Pla&yer"),
    Item(Cmd::playerGoToBeginning, u"Go to Be&ginning"),
    Item(Cmd::playerStepBackward, u"Step &Backward\tF2"),
    Item(Cmd::playerPlayBackward, u"Play Bac&kward"),
    Item(Cmd::playerStop, u"&Stop"),
    Item(Cmd::playerPause, u"&Pause\tSpace"),
    Item(Cmd::playerPlayForward, u"Play &Forward"),
    Item(Cmd::playerStepForward, u"Step Forwar&d\tF3"),
    Item(Cmd::playerGoToEnd, u"Go to &End"),
    kSeparator,
    Item(Cmd::playerSavePoint, u"Sa&ve Current Point"),
    Item(Cmd::playerGoToSavedPoint, u"Go to Saved P&oint"),
    kEnd,
    kEnd,

    Popup(u"&Model"),
    Item(Cmd::addPart, u"&Add Part\tEnter"),
    Item(Cmd::addNut, u"Add &Nut\tN"),
    Item(Cmd::addWasher, u"Add &Washer\tW"),
    kSeparator,
    Item(Cmd::partList, u"Part &List..."),
    Item(Cmd::reposition, u"&Reposition"),
    kSeparator,
    Item(Cmd::blocks, u"&Blocks..."),
    Item(Cmd::moveToBlock, u"&Move to Block..."),
    Item(Cmd::showAllBlocks, u"Sh&ow all Blocks"),
    kSeparator,
    Item(Cmd::unit, u"Uni&t..."),
    kSeparator,
    Item(Cmd::colourSchemes, u"&Colour Schemes..."),
    Item(Cmd::sets, u"S&ets..."),
    kSeparator,
    Item(Cmd::hideSelected, u"Hide &Selected Parts"),
    Item(Cmd::hideUnselected, u"Hide &Unselected Parts"),
    Item(Cmd::unhide, u"Un&hide"),
    kSeparator,
    Item(Cmd::steps, u"Ste&ps..."),
    kEnd,

    Popup(u"&Part"),
    Item(Cmd::rotate90, u"Rotate &90\u00b0\tR"),
    Item(Cmd::rotate180, u"Rotate &180\u00b0"),
    Item(Cmd::invert, u"&Invert\tI"),
    Item(Cmd::move, u"&Move"),
    kSeparator,
    Item(Cmd::hook, u"Hoo&k\tH"),
    Item(Cmd::unhook, u"&Unhook\tU"),
    Item(Cmd::selectHooked, u"Select H&ooked Parts"),
    Item(Cmd::tighten, u"&Tighten\tT"),
    kSeparator,
    Item(Cmd::link, u"Li&nk..."),
    Item(Cmd::engage, u"En&gage..."),
    kSeparator,
    Item(Cmd::editBending, u"Edit &Bending"),
    Item(Cmd::addBend, u"&Add Bend"),
    Item(Cmd::removeBend, u"R&emove Bend"),
    Item(Cmd::softenBend, u"&Soften Bend\tCtrl+F"),
    Item(Cmd::sharpenBend, u"S&harpen Bend\tCtrl+H"),
    Item(Cmd::resetBending, u"&Reset Bending"),
    Item(Cmd::flatten, u"&Flatten"),
    Item(Cmd::copyBending, u"&Copy Bending"),
    Item(Cmd::invertBending, u"In&vert Bending"),
    kSeparator,
    Item(Cmd::transparent, u"Transparent (&x)"),
    Item(Cmd::colour, u"Co&lour..."),
    Item(Cmd::selectInPartsList, u"Select in &Parts List\tS"),
    kEnd,

    Popup(u"&Window"),
    Item(Cmd::zoomMode, u"&Zoom Mode"),
    Item(Cmd::centreMode, u"C&entre Mode"),
    Item(Cmd::rotateSceneMode, u"&Rotate Scene Mode"),
    kSeparator,
    Item(Cmd::newWindow, u"&New Window"),
    Item(Cmd::split, u"S&plit"),
    kSeparator,
    Item(Cmd::windowsDialog, u"&Windows..."),
    kWindowList,
    kEnd,

    TOLVANE_HELP_MENU,
};

#undef TOLVANE_BARS_AND_LOOKS
#undef TOLVANE_HELP_MENU

// The head of the part-like context menus.
#define TOLVANE_CONTEXT_EDIT(deselect, extend)                                                               \
    Item(Cmd::editUndo, u"&Undo"), Item(Cmd::editRedo, u"&Redo"), kSeparator, Item(Cmd::editCut, u"Cu&t"),   \
        Item(Cmd::editCopy, u"&Copy"), Item(Cmd::deletePart, u"&Delete"), kSeparator,                        \
        Item(Cmd::selectAll, u"Select &All"), Item(Cmd::deselectAll, deselect),                              \
        Item(Cmd::invertSelection, u"&Invert Selection"), Item(Cmd::extendSelection, extend), kSeparator

// Ends with its own separator, as TOLVANE_CONTEXT_EDIT does, so whatever follows starts a new
// group and must not begin with another separator.
#define TOLVANE_CONTEXT_TURN                                                                                 \
    Item(Cmd::rotate90, u"Rotate &90\u00b0"), Item(Cmd::rotate180, u"Rotate &180\u00b0"),                    \
        Item(Cmd::invert, u"In&vert"), Item(Cmd::move, u"&Move"), kSeparator

// Has no separator at either end, because kEnd follows it directly in each menu that uses it. The
// items before it have to supply the dividing line. Transparent has no x in its name, hence the
// mnemonic letter in brackets.
#define TOLVANE_CONTEXT_TAIL                                                                                 \
    Item(Cmd::hideSelected, u"Hide &Selected Parts"), Item(Cmd::hideUnselected, u"Hide U&nselected Parts"),  \
        kSeparator, Item(Cmd::transparent, u"Transparent (&x)"), Item(Cmd::colour, u"C&olour..."),           \
        Item(Cmd::selectInPartsList, u"Select in &Parts List")

// The plainest of the part-like menus: just the three shared runs inside one popup. None of the
// context menus carries a key after a tab, though the same commands may show one in the menu bar.
constexpr SMenuItem kPartMenu[] = {
    Popup(u"Part"),
    TOLVANE_CONTEXT_EDIT(u"Deselect A&ll", u"&Extend Selection"),
    TOLVANE_CONTEXT_TURN,
    TOLVANE_CONTEXT_TAIL,
    kEnd,
};

// Adds the nut, washer and hook commands to the shared runs. It passes its own texts to the edit
// macro, which put the mnemonics on c and x where the other context menus have l and e.
constexpr SMenuItem kScrewMenu[] = {
    Popup(u"Screw"),
    TOLVANE_CONTEXT_EDIT(u"Desele&ct All", u"E&xtend Selection"),
    Item(Cmd::addNut, u"Add &Nut"),
    Item(Cmd::addWasher, u"Add &Washer"),
    kSeparator,
    TOLVANE_CONTEXT_TURN,
    Item(Cmd::hook, u"&Hook"),
    Item(Cmd::unhook, u"Unhoo&k"),
    Item(Cmd::selectHooked, u"Select H&ooked Parts"),
    Item(Cmd::tighten, u"&Tighten"),
    kSeparator,
    TOLVANE_CONTEXT_TAIL,
    kEnd,
};

// The only context menu with a nested popup. Its first kEnd closes Bending and the last one closes
// the menu itself. The separator between them is written out because the tail macro does not bring
// one.
constexpr SMenuItem kBendablePartMenu[] = {
    Popup(u"Bendable Part"),
    TOLVANE_CONTEXT_EDIT(u"Deselect A&ll", u"&Extend Selection"),
    TOLVANE_CONTEXT_TURN,
    Popup(u"&Bending"),
    Item(Cmd::editBending, u"Edit &Bending"),
    Item(Cmd::addBend, u"&Add Bend"),
    Item(Cmd::removeBend, u"R&emove Bend"),
    Item(Cmd::softenBend, u"So&ften Bend"),
    Item(Cmd::sharpenBend, u"S&harpen Bend"),
    kSeparator,
    Item(Cmd::resetBending, u"Reset Bendin&g"),
    Item(Cmd::flatten, u"F&latten"),
    Item(Cmd::copyBending, u"&Copy Bending"),
    Item(Cmd::invertBending, u"In&vert Bending"),
    kEnd,
    kSeparator,
    TOLVANE_CONTEXT_TAIL,
    kEnd,
};

// What acts on several parts at once: the commands that every selected part
// answers, and those made for two. Select in Parts List shows one part only.
constexpr SMenuItem kMultipleSelectionMenu[] = {
    Popup(u"Multiple Selection"),
    TOLVANE_CONTEXT_EDIT(u"Deselect A&ll", u"&Extend Selection"),
    Item(Cmd::hook, u"&Hook"),
    Item(Cmd::unhook, u"Unhoo&k"),
    Item(Cmd::selectHooked, u"Select H&ooked Parts"),
    Item(Cmd::tighten, u"&Tighten"),
    kSeparator,
    Item(Cmd::moveToBlock, u"&Move to Block..."),
    Item(Cmd::link, u"Li&nk..."),
    Item(Cmd::engage, u"En&gage..."),
    kSeparator,
    Item(Cmd::hideSelected, u"Hide &Selected Parts"),
    Item(Cmd::hideUnselected, u"Hide U&nselected Parts"),
    kSeparator,
    Item(Cmd::transparent, u"Transparent (&x)"),
    Item(Cmd::colour, u"C&olour..."),
    kEnd,
};

// Offers commands that need no single part to act on: undo, paste, visibility, viewpoints and
// mouse modes. Cut, copy and delete are left out.
constexpr SMenuItem kModelMenu[] = {
    Popup(u"Model"),
    Item(Cmd::editUndo, u"&Undo"),
    Item(Cmd::editRedo, u"&Redo"),
    kSeparator,
    Item(Cmd::editPaste, u"&Paste"),
    kSeparator,
    Item(Cmd::selectAll, u"Select &All"),
    Item(Cmd::hideUnselected, u"Hide U&nselected Parts"),
    Item(Cmd::unhide, u"Un&hide"),
    Item(Cmd::showAllBlocks, u"Sh&ow all Blocks"),
    kSeparator,
    Item(Cmd::defaultViewpoint, u"&Default Viewpoint"),
    Item(Cmd::initialViewpoint, u"&Initial Viewpoint"),
    Item(Cmd::previousViewpoint, u"&Previous Viewpoint"),
    Item(Cmd::nextViewpoint, u"&Next Viewpoint"),
    kSeparator,
    Item(Cmd::zoomMode, u"&Zoom Mode"),
    Item(Cmd::centreMode, u"C&entre Mode"),
    Item(Cmd::rotateSceneMode, u"&Rotate Scene Mode"),
    kEnd,
};

#undef TOLVANE_CONTEXT_EDIT
#undef TOLVANE_CONTEXT_TURN
#undef TOLVANE_CONTEXT_TAIL

// Must name the same ids as the cases of GetMenu. An id added only here would yield an empty menu,
// and one added only there would be passed over by callers that walk the list.
constexpr int32_t kMenuIds[] = {
    MenuId::mainFrame, MenuId::document,     MenuId::part, MenuId::multipleSelection,
    MenuId::screw,     MenuId::bendablePart, MenuId::model};

} // namespace

// Each array turns into a span that takes its length from the array type, so items can be added to
// a menu without a count to keep in step. The span refers to the static array itself, and its
// items are const.
std::span<const SMenuItem> GetMenu(int32_t menuId)
{
    switch (menuId)
    {
    case MenuId::mainFrame:
        return kMainFrameMenu;
    case MenuId::document:
        return kDocumentMenu;
    case MenuId::part:
        return kPartMenu;
    case MenuId::multipleSelection:
        return kMultipleSelectionMenu;
    case MenuId::screw:
        return kScrewMenu;
    case MenuId::bendablePart:
        return kBendablePartMenu;
    case MenuId::model:
        return kModelMenu;
    // An unknown id is no error: the caller gets a span of size 0, and a loop over it does
    // nothing.
    default:
        return {};
    }
}

// Each id in this list has a case in GetMenu, so walking it and asking for each menu reaches every
// array of this table.
std::span<const int32_t> GetMenuIds()
{
    return kMenuIds;
}

// Cuts at the first tab and keeps the & of the mnemonic, so a caller that wants plain text still
// has to remove that. The result is a view into the caller's text and is valid only as long as
// that text is.
std::u16string_view MenuTextWithoutKey(std::u16string_view text)
{
    // In "&New\tCtrl+N" the tab is at index 4, so substr(0, 4) gives "&New". Without a tab find
    // returns npos, which substr takes as "to the end", and the text comes back whole; an empty
    // text stays empty.
    return text.substr(0, text.find(u'\t'));
}
