#pragma once
// What the satellite view says about an import from a scan table, cut to a
// message box that fits the screen: a table may list a hundred TPs.
#include "db/records.h"
#include "edit/scan_table_edits.h"

#include <QString>

#include <vector>

namespace ui {

// The import's report; its first lines, then how many more there are.
QString tableImportReport(const edit::TableImport& import, const interchange::ScanTable& table);
// Whether to delete the satellite's TPs the table does not have, listed.
QString notInTableQuestion(const std::vector<TpRecord*>& tps);

} // namespace ui
