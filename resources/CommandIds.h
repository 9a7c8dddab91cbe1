#pragma once

#include <cstdint>

// Command ids of menus, toolbars and accelerators. The numbers are the ones
// the program has always used: the string table keeps each command's status
// prompt under the same number, and saved toolbar layouts refer to them.
namespace Cmd
{
enum : int32_t
{
    // Visual looks
    lookWindows2000 = 205,
    lookOfficeXp = 206,
    lookWindowsXp = 207,
    lookOffice2003 = 208,
    lookVs2005 = 209,
    lookVs2008 = 210,
    lookOffice2007First = 211, // 211-214: the 2007 look in its current style
    lookOffice2007Last = 214,
    lookBlue = 215,
    lookBlack = 216,
    lookSilver = 217,
    lookAqua = 218,
    lookWindows7 = 219,

    windowsDialog = 131,
    viewCustomize = 126,

    // Application and document
    fileNew = 57600,
    fileOpen = 57601,
    fileClose = 57602,
    fileSave = 57603,
    fileSaveAs = 57604,
    filePrintSetup = 57606,
    filePrint = 57607,
    filePrintDirect = 57608,
    filePrintPreview = 57609,
    fileRecentFirst = 57616, // the four recent files, 57616-57619
    fileRecentLast = 57619,
    appExit = 57665,
    appAbout = 57664,
    helpTopics = 57667,
    mergeWith = 32987,
    properties = 32992,
    saveImageAs = 32986,
    steps = 33011,
    goToWebPage = 32931,
    checkForUpdates = 33059,

    // Edit
    editUndo = 57643,
    editRedo = 57644,
    editCopy = 57634,
    editCut = 57635,
    editPaste = 57637,
    deletePart = 32866,
    selectAll = 32872,
    deselectAll = 32993,
    invertSelection = 32991,
    extendSelection = 32925,
    copyImage = 33019,

    // Bars
    viewStandardBar = 59392,
    viewStatusBar = 59393,
    viewModelBar = 33029,
    viewPartsBar = 32965,
    viewPlayerBar = 32941,
    viewMotionBar = 33040,
    focusPartsBar = 33006,

    // View display
    whiteRendering = 32773,
    flatRendering = 32774,
    semiRealRendering = 32932,
    realRendering = 32772,
    fastDrawing = 32893,
    outlinedTransparent = 32990,
    backgroundColour = 32989,
    chooseBackgroundColour = 32997,
    viewpoints = 32787,
    defaultViewpoint = 32999,
    initialViewpoint = 33000,
    previousViewpoint = 32894,
    nextViewpoint = 32895,
    setDefaultViewpoint = 33055,
    autoHideArrows = 33012,
    engagements = 33036,
    zoomIn = 32836,
    zoomOut = 32835,
    zoomSlider = 32838,

    // Model
    addPart = 32771,
    addNut = 32795,
    addWasher = 32902,
    partList = 32875,
    reposition = 32968,
    blocks = 32871,
    moveToBlock = 32873,
    showAllBlocks = 32921,
    unit = 32881,
    colourSchemes = 32901,
    sets = 32988,
    hideSelected = 32822,
    hideUnselected = 32823,
    unhide = 32786,
    currentBlock = 32874,
    currentUnit = 32900,

    // Part
    rotate90 = 32828,
    rotate180 = 32829,
    invert = 32830,
    move = 32994,
    hook = 32904,
    unhook = 32912,
    selectHooked = 33045,
    tighten = 32920,
    link = 32924,
    engage = 33035,
    editBending = 32781,
    addBend = 32775,
    removeBend = 32779,
    softenBend = 32813,
    sharpenBend = 32814,
    resetBending = 32776,
    flatten = 32777,
    copyBending = 32824,
    invertBending = 32870,
    transparent = 32780,
    colour = 32825,
    selectInPartsList = 33056,

    // Window
    zoomMode = 32783,
    centreMode = 32784,
    rotateSceneMode = 32826,
    newWindow = 57648,
    split = 57653,

    // Step player
    playerStepForward = 32933,
    playerGoToEnd = 32934,
    playerGoToBeginning = 32935,
    playerStop = 32938,
    playerSavePoint = 32939,
    playerSlider = 32947,
    playerGoToSavedPoint = 32950,
    playerPlayBackward = 32951,
    playerPause = 32952,
    playerPlayForward = 32953,
    playerStepBackward = 32954,

    // Keys bound to handlers that do nothing, so the keys do nothing else
    closeKey = 32926,
    reservedKeyA = 32928,
    reservedKeyB = 32812,
};
} // namespace Cmd

// Ids of the menu resources.
namespace MenuId
{
enum : int32_t
{
    mainFrame = 128, // while no document window is open
    document = 129,  // while one is
    part = 210,
    multipleSelection = 211,
    screw = 212,
    bendablePart = 213,
    model = 215,
};
} // namespace MenuId

// Ids of the toolbar resources.
namespace ToolbarId
{
enum : int32_t
{
    standard = 128,
    standardHiColour = 242,
    player = 196,
    model = 227,
};
} // namespace ToolbarId

// Cursor resources of the 3D view.
namespace CursorId
{
enum : int32_t
{
    rotate = 569,
    rotating = 570,
    zoom = 571,
    centre = 572,
};
} // namespace CursorId
