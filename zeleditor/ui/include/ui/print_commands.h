#pragma once
// File > Print..., Print Preview and Export PDF...: the open channel list
// on paper or as a PDF, as the installer leaves it with the customer.
#include <QString>

class CMainFrame;

namespace ui {

void printChannelList(CMainFrame& frame);
void previewChannelList(CMainFrame& frame);
// `folder` is where the file dialog starts.
void exportChannelListPdf(CMainFrame& frame, const QString& folder);

} // namespace ui
