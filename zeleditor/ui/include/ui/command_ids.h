#pragma once
// Command ids of menu 128 and the toolbar, and the ids of the frame's panes
// and views. Actions carry them in their objectName ("command<id>").
#include <QString>

namespace ui {

enum CommandId : int {
    kCmdViewSatellite = 32772,
    kCmdViewTv = 32773,
    kCmdViewRadio = 32774,
    // Menu 135 of the satellite view.
    kCmdAddSatellite = 32786,
    kCmdDeleteSatellite = 32787,
    kCmdRenameSatellite = 32788,
    kCmdAddTp = 32790,
    kCmdDeleteTp = 32791,
    kCmdEditTp = 32792,
    // Menu 143 of the service view.
    kCmdDeleteService = 32799,
    kCmdSortAlphabetic = 32800,
    kCmdSortSatellite = 32804,
    kCmdEditService = 32805,
    // Added to the service commands: the selected services one row up or down.
    kCmdMoveServiceUp = 32910,
    kCmdMoveServiceDown = 32911,
    // Added to the service commands: the selected services as one block to an
    // end or a channel number, their flags toggled, their favourite groups.
    kCmdMoveServicesToTop = 32940,
    kCmdMoveServicesToBottom = 32941,
    kCmdMoveServicesToNumber = 32942,
    kCmdToggleLock = 32943,
    kCmdToggleSkip = 32944,
    kCmdToggleCas = 32945,
    // Group g (0-5) at + g.
    kCmdAddToFavourites = 32946,
    kCmdRemoveFromFavourites = 32952,
    // Added to the satellite commands: a satellite and its TPs from a scan table.
    kCmdAddSatelliteFromScanTable = 32912,
    kCmdUpdateTpsFromScanTable = 32913,
    // The services matched to a reference list, or within the open one.
    kCmdApplyOrderFrom = 32914,
    kCmdFindDuplicates = 32915,
    // The channel list as a PDF file; printing has the framework's ids below.
    kCmdFileExportPdf = 32916,
    // The service pages as a table or as the list; the table's shown order
    // made the channel order.
    kCmdViewDetails = 32960,
    kCmdViewList = 32961,
    kCmdApplyThisOrder = 32962,
    // The names of the six favourite groups.
    kCmdFavouriteGroups = 32930,
    kCmdUpload = 32779,
    kCmdDownload = 32780,
    kCmdFileSave = 32781,
    kCmdFileSaveAs = 32782,
    kCmdFileOpen = 32783,
    kCmdFileClose = 32806,
    kCmdFileExport = 32807,
    kCmdFileCompare = 32900,
    kCmdFileImport = 32901,
    // The recent-file list of the File menu, most recent first.
    kCmdRecentFile1 = 57616,
    kCmdFilePrint = 57607,
    kCmdFilePrintPreview = 57609,
    kCmdEditUndo = 57643,
    kCmdEditRedo = 57644,
    kCmdAbout = 57664,
    kCmdHelp = 57670,
    kCmdAppExit = 57665,
    kCmdViewToolbar = 59392,
    kCmdViewStatusBar = 59393,
};

enum ViewId : int {
    kViewBlank = 101,
    kViewSatellite = 131,
    kViewService = 142,
};

constexpr int kMenuResourceId = 128;
constexpr int kTotalsIndicatorId = 59142;
constexpr int kTotalsPaneWidth = 320;

enum ServiceViewMode : int { kServiceModeTv = 0, kServiceModeRadio = 1 };

inline QString commandObjectName(int id)
{
    return QStringLiteral("command%1").arg(id);
}

} // namespace ui
