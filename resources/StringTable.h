#pragma once

#include <cstdint>
#include <string_view>

// The program's string table: messages, titles and the status prompts of
// commands (a prompt is the status-bar text, a line break and the tooltip).
// Standard library only, so that the core can name its texts by number too.

// The text of an id; empty when the table has none.
std::u16string_view LoadString(int32_t id);
bool HasString(int32_t id);

// The two halves of a command prompt: before the line break (status bar) and
// after it (tooltip). A prompt without a line break has no tooltip part.
std::u16string_view PromptStatusText(std::u16string_view prompt);
std::u16string_view PromptTooltipText(std::u16string_view prompt);

namespace Str
{
enum : int32_t
{
    windowCovered = 13,
    imageCopyUnsupported = 14,
    modelColours = 17,
    customize = 125,
    documentTemplate =
        129, // "\nTolvane\n..." fields: window, document name, filter name, extension, type id, type name
    windowsMenuText = 131,
    standardBarTitle = 132,
    selectBlockLabel = 133,
    moveToBlockTitle = 134,
    playerBarTitle = 135,
    unitDeleted = 137, // %s: the unit's name
    deleteSchemeQuestion = 138,
    newUnitTitle = 139,
    renameUnitTitle = 140,
    unitNameTaken = 141,
    unitIncomplete = 142,
    unitWithoutArrow = 143,
    renameBlockTitle = 144,
    saveSchemeTitle = 145,
    deleteUnitQuestion = 146,
    colourGroupName = 147,
    multipleSelection = 148,
    partsBarTitle = 149,
    incompatibleHole = 150,
    incompatiblePart = 151,
    imageFileFilter = 159,
    saveSetTitle = 160,
    completeSet = 161,
    deleteSetQuestion = 162,
    predefinedScheme = 164,
    modelBarTitle = 177,
    tooFewColours = 178,
    bigMove = 180,
    motionBarTitle = 181,
    defaultViewpointName = 183,
    recentColour = 188,
    homePageAddress = 189,
    downloadPageAddress = 190,
    versionQueryAddress = 191,
    latestVersion = 192,
    partMenuName = 210,
    multipleSelectionMenuName = 211,
    screwMenuName = 212,
    bendablePartMenuName = 213,
    modelMenuName = 215,
    undoMoving = 256,
    undoAdding = 257,
    undoDeleting = 258,
    undoChangingHole = 259,
    undoBending = 260,
    undoChangingColour = 261,
    lowColourWarning = 4916,
    appName = 57344,
    ready = 57345,
};
} // namespace Str
