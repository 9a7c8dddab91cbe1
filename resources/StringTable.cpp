/*
 * Holds the program's texts in one constant table ordered by number and finds them by binary
 * search. LoadString returns the text of a number and HasString tells whether the number is
 * present; both rely on the order that a static_assert enforces at compile time. Many texts are
 * command prompts with two halves joined by a line break, and a caller passes such a text on to
 * PromptStatusText or PromptTooltipText to get one half. Nothing is copied or allocated on the
 * way: each result is a view, and for table texts it points into a literal that lives as long as
 * the program.
 */
#include "resources/StringTable.h"

#include <algorithm>
#include <iterator>

namespace
{

// One row of the table. The form of the text depends on the id: plain messages, messages with a
// placeholder such as %s in 137 or %d in 147, prompts with a line break, the file filter 159 with
// its parts divided by bars, and the document fields in 129. The table does not mark which form a
// row has, so the caller must know it from the id.
struct SEntry
{
    // The search key. Ids run up to 59393, which is more than a signed 16-bit number can hold
    // (32767), so a narrower signed type would turn the high ids negative and break the rising
    // order.
    int32_t id;
    std::u16string_view text;
};

// Sorted by id (checked by the tests): looked up by binary search.
constexpr SEntry kStrings[] = {
    {13,
     u"Tolvane is not able to save your current window because one or more other windows are covering it. "
     u"Please close or reposition the offending windows and then try again."},
    {14, u"Sorry, image copying is not supported by your video adapter."},
    {17, u"Model Colours"},
    {125, u"Customize..."},
    {129, u"\nTolvane\nTolvane\nTolvane Files (*.mdl)\n.mdl\nTolvane.Document\nTolvane Document"},
    {131, u"&Windows..."},
    {132, u"Standard"},
    {133, u"Select &Block"},
    {134, u"Move to Block"},
    {135, u"Player"},
    {137, u"The Part you have just deleted was a component of Unit '%s'. This Unit has been deleted too."},
    {138, u"The selected Scheme will be deleted permanently. Do you want to continue?"},
    {139, u"New Unit"},
    {140, u"Rename Unit"},
    {141, u"Every unit of a model must have a unique name. Please choose a different name."},
    {142, u"Every unit must have a pivot part and at least one master part."},
    {143, u"A Unit should move in some direction. Please enable at least one arrow."},
    {144, u"Rename Block"},
    {145, u"Save Colour Scheme"},
    {146, u"The current Unit  will be deleted permanently. Do you want to continue?"},
    {147, u"Colour #%d"},
    {148, u"Multiple selection"},
    {149, u"Parts"},
    {150, u"You should click in a hole compatible with the part you intend to add. No part has been added in "
          u"this operation."},
    {151, u"You can only add a part that is compatible with the currently selected one. First select a part "
          u"in your model, then add a new part to it. No part has been added in this operation."},
    {157, u"Press +, -, * to handle compression."},
    {158, u"Press +, -, * to handle extension; hold down Shift and press +, -, * to handle torsion."},
    {159, u"Bitmap Files (*.bmp)|*.bmp|GIF Files (*.gif)|*.gif|JPEG Files (*.jpg)|*.jpg|PNG Files "
          u"(*.png)|*.png|TIFF Files (*.tif)|*.tif||"},
    {160, u"Save Set"},
    {161, u"<Complete Set>"},
    {162, u"The selected Set will be deleted permanently. Do you want to continue?"},
    {164, u"<Predefined Scheme>"},
    {177, u"Model"},
    {178,
     u"Sorry, Tolvane requires at least 65536 colours. Please use Control Panel to increase the number of "
     u"colours. The application will close."},
    {179, u"The current Engagement will be deleted permanently. Do you want to continue?"},
    {180, u"Warning. This will cause the repositioning of a big part of your model. Maybe this is not what "
          u"you intended to do. Do you want to continue anyway?"},
    {181, u"Motion"},
    {183, u"Default"},
    {188, u"Recent"},
    {189, u"https://www.ostrel.example/tolvane/"},
    {190, u"https://www.ostrel.example/tolvane/download"},
    {191, u"https://www.ostrel.example/tolvane/check.aspx?v=%s"},
    {192, u"You already have the latest version."},
    {210, u"Part"},
    {211, u"Multiple Selection"},
    {212, u"Screw"},
    {213, u"Bendable Part"},
    {215, u"Model"},
    {256, u"Moving"},
    {257, u"Adding"},
    {258, u"Deleting"},
    {259, u"Changing Hole"},
    {260, u"Bending"},
    {261, u"Changing Colour"},
    {4916,
     u"Your display shows fewer than 16 million colours. The arrows that move and turn parts are found by "
     u"their colour on the screen and may not work well with this colour quality.\n\nAbort ends Tolvane, "
     u"Retry tests the display again, Ignore goes on."},
    {4917, u"<None>"},
    {32771, u"Add the part chosen in the Parts list to the selected part\nAdd part"},
    {32772, u"Draw the parts in their real colours with lighting\nReal rendering"},
    {32773, u"Draw every part white\nWhite rendering"},
    {32774, u"Draw the parts in flat colours\nFlat colour rendering"},
    {32775, u"Add a bend to the selected part\nAdd bend"},
    {32776, u"Give the selected part its original bends again\nReset bending"},
    {32777, u"Remove all bends of the selected part\nFlatten"},
    {32779, u"Remove the current bend\nRemove bend"},
    {32780, u"Show or hide the selected parts as transparent\nTransparent"},
    {32781, u"Show the bend handles of the selected part\nEdit bending"},
    {32783, u"Drag a rectangle to zoom into it\nZoom"},
    {32784, u"Click a point to centre the view on it\nCentre"},
    {32786, u"Show the hidden parts again\nUnhide"},
    {32787, u"Save, rename and go to named viewpoints\nViewpoints"},
    {32795, u"Add a nut to the selected bolt\nAdd Nut"},
    {32813, u"Draw the current bend with one more line\nSoften bend"},
    {32814, u"Draw the current bend with one line fewer\nSharpen bend"},
    {32822, u"Hide the selected parts\nHide selected parts"},
    {32823, u"Hide the parts that are not selected\nHide unselected parts"},
    {32824, u"Copy the bends of another part onto the selected part\nCopy bending"},
    {32825, u"Change the colour of the selected parts\nColour"},
    {32826, u"Drag to turn the scene\nDrag"},
    {32828, u"Turn the selected part by 90 degrees\nRotate 90\u00b0"},
    {32829, u"Turn the selected part by 180 degrees\nRotate 180\u00b0"},
    {32830, u"Turn the selected part over\nInvert part"},
    {32835, u"Zoom out\nZoom out"},
    {32836, u"Zoom in\nZoom in"},
    {32838, u"Drag to zoom in or out\nZoom"},
    {32866, u"Delete the selected parts\nDelete"},
    {32870, u"Invert the bends of the selected part\nInvert bending"},
    {32871, u"Create, show and hide blocks\nBlocks"},
    {32872, u"Select all parts\nSelect all"},
    {32873, u"Move the selected parts to another block\nMove to block"},
    {32874, u"The block that new parts go to\nCurrent Block"},
    {32875, u"List the parts of the model\nPart list"},
    {32881, u"Define the moving units of the model\nUnit"},
    {32893, u"Draw outlines only, without depth test, for speed\nFast drawing"},
    {32894, u"Go back to the previous viewpoint\nPrevious Viewpoint"},
    {32895, u"Go forward to the next viewpoint\nNext Viewpoint"},
    {32900, u"The unit whose arrows are shown\nCurrent Unit"},
    {32901, u"Choose, save and edit colour schemes\nColour schemes"},
    {32902, u"Add a washer to the selected bolt\nAdd Washer"},
    {32904, u"Pass the selected bolt or rod through every hole it goes through\nHook"},
    {32912, u"Take the selected bolt or rod out of its holes\nUnhook"},
    {32920, u"Tighten the selected bolt\nTighten"},
    {32921, u"Show every block\nShow all blocks"},
    {32924, u"Link two selected parts so that one follows the other\nLink"},
    {32925, u"Add the parts joined to the selection\nExtend selection"},
    {32931, u"Open the Tolvane web page\nTolvane web page"},
    {32932, u"Draw the parts in real colours with black borders\nSemi-real rendering"},
    {32933, u"Go one step forward\nStep forward"},
    {32934, u"Show the whole model\nGo to end"},
    {32935, u"Go to the beginning of the model\nGo to beginning"},
    {32938, u"Stop player\nStop"},
    {32939, u"Save the current point\nSave current point"},
    {32941, u"Show or hide the player toolbar\nPlayer"},
    {32947, u"Drag to show the model step by step\nPlayer"},
    {32950, u"Go to last saved point\nGo to saved point"},
    {32951, u"Play continuously backward\nPlay backward"},
    {32952, u"Pause player\nPause"},
    {32953, u"Play continuously forward\nPlay forward"},
    {32954, u"Go one step backward\nStep backward"},
    {32965, u"Show or hide the Parts pane\nParts"},
    {32968, u"Move the model so that its pivot lies at the origin\nReposition"},
    {32986, u"Save the picture of the view as an image file\nSave image"},
    {32987, u"Add the parts of another model file to this model\nMerge with"},
    {32988, u"Choose, save and edit part sets\nSets"},
    {32989, u"Draw the view on the background colour\nBackground colour"},
    {32990, u"Draw transparent parts as outlines\nOutlined transparent parts"},
    {32991, u"Select the parts that are not selected, and deselect the others\nInvert selection"},
    {32992, u"Edit the title, author and description of the model\nProperties"},
    {32993, u"Deselect all parts\nDeselect all"},
    {32994, u"Move the selected part with the mouse\nMove"},
    {32997, u"Choose the background colour of the view\nChoose background colour"},
    {32999, u"Go to the viewpoint named Default\nDefault viewpoint"},
    {33000, u"Go to the initial viewpoint\nInitial viewpoint"},
    {33006, u"Move the keyboard focus to the Parts pane\nParts pane"},
    {33011, u"Set the steps of the arrow keys\nSteps"},
    {33012, u"Hide the arrows while the mouse moves a part\nAuto hide arrows"},
    {33019, u"Copy the picture of the view to the clipboard\nCopy image"},
    {33029, u"Show or hide the model toolbar\nModel"},
    {33035, u"Engage two selected gears\nEngage"},
    {33036, u"Show the lines between engaged parts\nEngagements"},
    {33040, u"Show or hide the Motion pane\nMotion"},
    {33045, u"Select the parts on the selected bolt or rod\nSelect hooked parts"},
    {33055, u"Save the current viewpoint as the default viewpoint\nSet as default viewpoint"},
    {33056, u"Show the selected part in the Parts list\nSelect in parts list"},
    {33059, u"Ask whether a newer version of Tolvane exists\nCheck for updates"},
    {57344, u"Tolvane"},
    {57345, u"Ready"},
    {57600, u"Create a new document\nNew"},
    {57601, u"Open an existing document\nOpen"},
    {57602, u"Close the active document\nClose"},
    {57603, u"Save the active document\nSave"},
    {57604, u"Save the active document with a new name\nSave As"},
    {57606, u"Change the printer and printing options\nPage Setup"},
    {57607, u"Print the active document\nPrint"},
    {57609, u"Show how the printed page will look\nPrint Preview"},
    {57616, u"Open this document"},
    {57617, u"Open this document"},
    {57618, u"Open this document"},
    {57619, u"Open this document"},
    {57634, u"Copy the selected parts to the clipboard\nCopy"},
    {57635, u"Cut the selected parts to the clipboard\nCut"},
    {57637, u"Paste parts from the clipboard\nPaste"},
    {57643, u"Undo the last change\nUndo"},
    {57644, u"Redo the change that was undone\nRedo"},
    {57648, u"Open another window on the active document\nNew Window"},
    {57653, u"Split the active window into panes\nSplit"},
    {57664, u"Show the program's version\nAbout"},
    {57665, u"Quit Tolvane\nExit"},
    {57667, u"Show the help topics\nHelp Topics"},
    {59392, u"Show or hide the standard toolbar\nStandard"},
    {59393, u"Show or hide the status bar\nStatus Bar"},
};

// adjacent_find returns the first pair of neighbours for which the test holds, or the end if there
// is none. Testing with >= catches two mistakes at once: 17 followed by 14 is out of order, and 14
// followed by 14 is a duplicate, and either one stops the build. New rows must therefore go in at
// their sorted place, not at the bottom. The check needs C++20, where adjacent_find became
// constexpr.
static_assert(std::adjacent_find(std::begin(kStrings), std::end(kStrings),
                                 [](const SEntry& a, const SEntry& b)
                                 { return a.id >= b.id; }) == std::end(kStrings),
              "the string table is looked up by binary search: ids rising, each once");

} // namespace

// Placeholders come back unfilled, so the caller does the formatting, and a prompt comes back with
// both halves. A missing id gives an empty view and no error. A row with an empty text would look
// just the same here; HasString is the call that tells the two apart.
std::u16string_view LoadString(int32_t id)
{
    // Finds the first row whose id is not less than the one asked for, which need not be the row
    // wanted. For 14 it stops at row 14, for the unused 15 it stops at row 17, and for 60000 it
    // runs to the end of the table.
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const SEntry& entry, int32_t key) { return entry.id < key; });
    // The end test has to come first, since there is no row to read at the end. The comparison of
    // ids then rejects a neighbour: a search for 15 stands on 17, and without this test it would
    // return the text of 17.
    return it != std::end(kStrings) && it->id == id ? it->text : std::u16string_view();
}

// Answers from the ids alone and never looks at the text, so it stays right even for a row whose
// text is empty.
bool HasString(int32_t id)
{
    // The same search as in LoadString, with the same need for rising ids. If the order or the
    // comparison ever changes, both functions have to change together, or they could disagree
    // about an id.
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const SEntry& entry, int32_t key) { return entry.id < key; });
    // As in LoadString, the end is ruled out before the row is read, and a row with a higher id
    // counts as not found.
    return it != std::end(kStrings) && it->id == id;
}

// Gives everything before the first line break. It works on any text and does not check that it is
// a prompt: the document fields in 129 begin with a line break, so this would return an empty view
// for them. The result shares the caller's characters and must not outlive them.
std::u16string_view PromptStatusText(std::u16string_view prompt)
{
    // In "Undo the last change\nUndo" the break is at index 20, and the first 20 characters are
    // returned. With no break, as in "Ready", find gives npos and substr returns the whole text.
    return prompt.substr(0, prompt.find(u'\n'));
}

// Gives everything after the first line break; further breaks stay in the result. The texts of
// 57616 to 57619 have no break, so for them the status half is the whole text and this half is
// empty. Here too the result is a view into the caller's text.
std::u16string_view PromptTooltipText(std::u16string_view prompt)
{
    // The position is kept because "not found" needs its own answer here, while PromptStatusText
    // can pass npos straight to substr.
    size_t pos = prompt.find(u'\n');
    // Without the test for npos, pos + 1 would wrap round to 0 and the whole prompt would be
    // returned as the tooltip. For a break at index 20 the result starts at 21, which skips the
    // break itself. If the break is the last character, pos + 1 equals the length, which substr
    // allows, and the result is empty.
    return pos == std::u16string_view::npos ? std::u16string_view() : prompt.substr(pos + 1);
}
