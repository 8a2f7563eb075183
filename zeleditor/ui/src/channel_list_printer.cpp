/*
 * Lays a channel list out over printed pages and paints it on a paged device. print measures fonts
 * and heights for the device in Metrics. paginate then splits the sections into pages of Line
 * records, which are headings, column heads, service rows or a no-services note. paintPage draws
 * each page's title band, its lines and a page-number footer. A Line holds only a section and row
 * index, so paintLine and cells read the text back from m_list.
 */
#include "ui/channel_list_printer.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <array>
#include <span>

namespace ui {
namespace {

// What a printed list says around the services: the reader's language.
class PrinterTexts {
    Q_DECLARE_TR_FUNCTIONS(PrinterTexts)
};

// Text sizes are in points and resolve to device pixels through the fonts bound in Metrics; the
// margin goes into the page layout in millimetres.
constexpr qreal kBodyPoints = 10;
constexpr qreal kTitlePoints = 13;
constexpr qreal kHeadingPoints = 12;
constexpr qreal kMarginMm = 15;

// Left and right edges of the columns as parts of the line's width: number,
// name, satellite, and with the details TP and SID.
struct Column {
    qreal left;
    qreal right;
    int align;
};
// The plain table leaves out TP and SID, and the small gaps between neighbouring edges keep
// adjacent texts apart.
constexpr std::array<Column, 3> kPlainColumns{
    {{0.0, 0.07, Qt::AlignRight}, {0.10, 0.50, Qt::AlignLeft}, {0.53, 1.0, Qt::AlignLeft}}};
constexpr std::array<Column, 5> kDetailColumns{{{0.0, 0.07, Qt::AlignRight},
                                                {0.10, 0.40, Qt::AlignLeft},
                                                {0.43, 0.70, Qt::AlignLeft},
                                                {0.73, 0.87, Qt::AlignLeft},
                                                {0.89, 1.0, Qt::AlignRight}}};

QFont pointFont(qreal points, bool bold)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

// Fonts and heights in the device's pixels.
struct ChannelListPrinter::Metrics {
    explicit Metrics(QPagedPaintDevice& device)
        : body(pointFont(kBodyPoints, false), &device), bold(pointFont(kBodyPoints, true), &device),
          title(pointFont(kTitlePoints, true), &device), heading(pointFont(kHeadingPoints, true), &device),
          width(device.width()), height(device.height())
    {
        const QFontMetricsF bodyMetrics(body, &device);
        // Rows get a quarter line spacing of air, headings 1.8 spacings so they stand off the list
        // above, the title band two title lines and the footer two rows; e.g. a line spacing of 50
        // px gives rows of 62.5 and a footer of 125.
        row = bodyMetrics.lineSpacing() * 1.25;
        headingRow = QFontMetricsF(heading, &device).lineSpacing() * 1.8;
        header = QFontMetricsF(title, &device).lineSpacing() * 2;
        footer = row * 2;
    }
    qreal heightOf(LineKind kind) const { return kind == LineKind::Heading ? headingRow : row; }
    // The space between the title band and the footer that paginate measures each page's fill
    // against.
    qreal bodyHeight() const { return height - header - footer; }

    QFont body, bold, title, heading;
    qreal width, height;
    qreal row = 0, headingRow = 0, header = 0, footer = 0;
};

ChannelListPrinter::ChannelListPrinter(PrintedList list, bool tpAndSid) : m_list(std::move(list)), m_tpAndSid(tpAndSid)
{}

ChannelListPrinter::ChannelListPrinter(const DbState& db, const PrintOptions& options)
    : ChannelListPrinter(printedListOfDatabase(db, options.heading), options.tpAndSid)
{}

// Call before print, since Metrics reads the device's size when printing starts; the page is
// portrait with 15 mm margins on every side.
void ChannelListPrinter::setUpPage(QPagedPaintDevice& device, QPageSize::PageSizeId paper)
{
    device.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
}

bool ChannelListPrinter::print(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const Metrics metrics(device);
    const std::vector<Page> pages = paginate(metrics);
    for (size_t i = 0; i < pages.size(); ++i) {
        // The device is already on its first page; each later page needs newPage, and a failure
        // there stops printing with false.
        if (i > 0 && !device.newPage())
            return false;
        paintPage(painter, metrics, pages[i], i + 1, pages.size());
    }
    return painter.end();
}

std::vector<ChannelListPrinter::Page> ChannelListPrinter::paginate(const Metrics& metrics) const
{
    // Starting with one empty page keeps pages.back() valid, so an empty list still prints one
    // page with its title and footer.
    std::vector<Page> pages(1);
    qreal used = 0;
    const auto add = [&](Line line) {
        pages.back().push_back(line);
        used += metrics.heightOf(line.kind);
    };
    const auto startPage = [&] {
        pages.emplace_back();
        used = 0;
    };
    const qreal room = metrics.bodyHeight();
    for (size_t s = 0; s < m_list.sections.size(); ++s) {
        // Sections from firstFavourite on each begin a fresh page, unless the current page is
        // still empty.
        const bool ownPage = s >= m_list.firstFavourite;
        // A heading stays with its column heads and first row.
        const qreal opening = metrics.headingRow + 2 * metrics.row;
        // Example: with room 1000, used 900, headingRow 90 and row 62.5, the opening needs 215 and
        // 1115 > 1000, so the section moves to a new page rather than leaving a lone heading.
        if (!pages.back().empty() && (ownPage || used + opening > room))
            startPage();
        add({LineKind::Heading, s});
        add({LineKind::Columns, s});
        const size_t rows = m_list.sections[s].services.size();
        if (rows == 0)
            add({LineKind::NoServices, s});
        for (size_t r = 0; r < rows; ++r) {
            // A row that would overflow goes to a new page that repeats the section's column heads
            // but not its heading.
            if (used + metrics.row > room) {
                startPage();
                add({LineKind::Columns, s});
            }
            add({LineKind::Service, s, r});
        }
    }
    return pages;
}

void ChannelListPrinter::paintPage(QPainter& painter, const Metrics& metrics, const Page& page, size_t number,
                                   size_t count) const
{
    // The title (left) and the date (right) share the top 60% of the header, with a rule at 75%;
    // lines begin below the whole header.
    const QRectF titleLine(0, 0, metrics.width, metrics.header * 0.6);
    painter.setFont(metrics.title);
    painter.drawText(titleLine, Qt::AlignLeft | Qt::AlignBottom, m_list.title);
    painter.setFont(metrics.body);
    painter.drawText(titleLine, Qt::AlignRight | Qt::AlignBottom, m_list.date);
    painter.drawLine(QPointF(0, metrics.header * 0.75), QPointF(metrics.width, metrics.header * 0.75));

    qreal top = metrics.header;
    for (const Line& line : page) {
        paintLine(painter, metrics, line, top);
        top += metrics.heightOf(line.kind);
    }

    painter.setFont(metrics.body);
    // The page number sits in the last row-height of the page, inside the footer band that
    // bodyHeight leaves out.
    painter.drawText(QRectF(0, metrics.height - metrics.row, metrics.width, metrics.row), Qt::AlignCenter,
                     PrinterTexts::tr("Page %1 of %2").arg(number).arg(count));
}

void ChannelListPrinter::paintLine(QPainter& painter, const Metrics& metrics, const Line& line, qreal top) const
{
    const qreal height = metrics.heightOf(line.kind);
    if (line.kind == LineKind::Heading) {
        painter.setFont(metrics.heading);
        // Bottom alignment puts a heading's extra height above its text.
        painter.drawText(QRectF(0, top, metrics.width, height), Qt::AlignLeft | Qt::AlignBottom,
                         m_list.sections[line.section].heading);
        return;
    }
    painter.setFont(line.kind == LineKind::Columns ? metrics.bold : metrics.body);
    const QStringList texts = cells(line);
    // The table matches the number of cells that cells returns, and the loop stops at the shorter
    // of the two.
    const std::span<const Column> columns = m_tpAndSid ? std::span<const Column>(kDetailColumns) : kPlainColumns;
    for (qsizetype i = 0; i < texts.size() && i < qsizetype(columns.size()); ++i) {
        const Column& column = columns[size_t(i)];
        // Edges are fractions of the width, e.g. on a 2000-pixel line the plain name column spans
        // pixels 200 to 1000; text too wide for its cell is cut with an ellipsis.
        const QRectF cell(column.left * metrics.width, top, (column.right - column.left) * metrics.width, height);
        const QString text =
            QFontMetricsF(painter.font(), painter.device()).elidedText(texts[i], Qt::ElideRight, cell.width());
        painter.drawText(cell, column.align | Qt::AlignVCenter, text);
    }
}

QStringList ChannelListPrinter::cells(const Line& line) const
{
    switch (line.kind) {
    case LineKind::Columns:
        return m_tpAndSid
                   ? QStringList{PrinterTexts::tr("No."), PrinterTexts::tr("Name"), PrinterTexts::tr("Satellite"),
                                 PrinterTexts::tr("TP"), PrinterTexts::tr("SID")}
                   : QStringList{PrinterTexts::tr("No."), PrinterTexts::tr("Name"), PrinterTexts::tr("Satellite")};
    // An empty number cell puts the note in the name column.
    case LineKind::NoServices: return {QString(), PrinterTexts::tr("No services")};
    case LineKind::Service: {
        const PrintedService& service = m_list.sections[line.section].services[line.row];
        // The number is the row's position in its section counting from 1; TP and SID are built
        // even for the plain table, whose three columns drop them.
        return {QString::number(line.row + 1), service.name, service.satellite,
                //: %1 is a TP's frequency; H for horizontal, V for vertical.
                (service.horizontal ? PrinterTexts::tr("%1 H") : PrinterTexts::tr("%1 V")).arg(service.frequency),
                QString::number(service.sid)};
    }
    // Headings are painted whole by paintLine and have no cells.
    case LineKind::Heading: break;
    }
    return {};
}

} // namespace ui
