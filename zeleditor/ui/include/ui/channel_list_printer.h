#pragma once
// Lays a printed channel list out on pages and paints them on a printer or
// a PDF writer: a header with the title and the date on every page, the
// numbered lists with their column heads (repeated where a list runs onto a
// new page), each favourite group from a fresh page, and "Page n of m".
#include "ui/printed_list.h"

#include <QPageSize>

class QPagedPaintDevice;
class QPainter;

struct DbState;

namespace ui {

class ChannelListPrinter {
public:
    // `tpAndSid` adds the TP and SID columns to name and satellite.
    ChannelListPrinter(PrintedList list, bool tpAndSid);
    // The database under the options' heading.
    ChannelListPrinter(const DbState& db, const PrintOptions& options);

    // Portrait, the given paper, margins of 15 mm: what the dialogs start from.
    static void setUpPage(QPagedPaintDevice& device, QPageSize::PageSizeId paper);

    // Paints every page; false when painting cannot start on the device (a
    // file that cannot be written) or cannot finish.
    bool print(QPagedPaintDevice& device) const;

private:
    enum class LineKind { Heading, Columns, Service, NoServices };
    struct Line {
        LineKind kind;
        size_t section;
        size_t row = 0;
    };
    using Page = std::vector<Line>;
    struct Metrics;

    std::vector<Page> paginate(const Metrics& metrics) const;
    void paintPage(QPainter& painter, const Metrics& metrics, const Page& page, size_t number, size_t count) const;
    void paintLine(QPainter& painter, const Metrics& metrics, const Line& line, qreal top) const;
    QStringList cells(const Line& line) const;

    PrintedList m_list;
    bool m_tpAndSid;
};

} // namespace ui
