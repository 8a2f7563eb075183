/*
 * Table model listing one satellite's TPs in frequency, symbol rate and polarisation columns. show
 * walks the satellite's linked TP chain into a vector and hands it to setRows. data gets a row's
 * record through displayed and formats the requested column.
 */
#include "ui/tp_list_model.h"

#include <array>

namespace ui {
namespace {

enum Column { kFrequency, kSymbolRate, kPolar, kColumns };

} // namespace

QString polarisationText(const TpRecord& tp)
{
    // Zero reads as Vertical and any other value as Horizontal.
    return tp.polarisation() ? TpListModel::tr("Horizontal") : TpListModel::tr("Vertical");
}

void TpListModel::show(const SatRecord* sat)
{
    std::vector<const TpRecord*> tps;
    // A null satellite gives an empty list.
    for (const TpRecord* tp = sat ? sat->firstTp : nullptr; tp; tp = tp->next)
        tps.push_back(tp);
    setRows(std::move(tps));
}

int TpListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant TpListModel::data(const QModelIndex& index, int role) const
{
    const TpRecord* tp = displayed(index, role);
    if (!tp)
        return {};
    switch (index.column()) {
    case kFrequency: return QString::number(tp->frequency());
    case kSymbolRate: return QString::number(tp->symbol_rate());
    // Every column after the symbol rate shows the polarisation.
    default: return polarisationText(*tp);
    }
}

QVariant TpListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display captions are answered here; the range check keeps captions[] in
    // bounds.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns)
        return RecordRowsModel::headerData(section, orientation, role);
    const std::array<QString, kColumns> captions{tr("Frequency"), tr("SymbolRate"), tr("Polar")};
    return captions[size_t(section)];
}

} // namespace ui
