// The printed channel list: written as a PDF by --print-pdf and by the File
// menu, read back with pdftotext, and shown by Print Preview.
#include "frame_fixture.h"
#include "source_tree.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <map>

using namespace gui_test;

namespace {

struct ProcessResult {
    // -1 stands for a run that did not finish in time or did not exit normally.
    int status = -1;
    QString out;
    QString err;
};

ProcessResult run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // On a timeout the default result is returned, with status -1 and no output.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QString zeleditorPath()
{
    return binDir() + QStringLiteral("/zeleditor/ui/zeleditor");
}

// The text of each page, columns kept apart by their spaces.
QStringList pdfPages(const QString& pdf)
{
    // -layout keeps columns apart by spaces, and "-" sends the text to standard output instead of
    // a file.
    const ProcessResult text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                                 QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    EXPECT_EQ(text.status, 0) << text.err.toStdString();
    // pdftotext ends each page with a form feed, so the split leaves an empty last piece, which is
    // dropped.
    QStringList pages = text.out.split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString pdfInfo(const QString& pdf)
{
    // Only standard output is returned; the tests look in it for the paper name, such as "(A4)".
    return run(QStringLiteral("pdfinfo"), {pdf}).out;
}

// The demo database's lists as its JSON source has them, in channel order.
struct DemoLists {
    QStringList tv;
    QStringList radio;
    std::map<QString, QStringList> favourites; // group name -> members
    QStringList emptyGroups;
};

DemoLists demoLists()
{
    QFile file(QString::fromStdString(testsupport::sourcePath("demo/demo_database.json")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray groups = root[QStringLiteral("favourites")].toArray();
    DemoLists lists;
    for (const QJsonValue service : root[QStringLiteral("services")].toArray()) {
        const QString name = service[QStringLiteral("name")].toString();
        (service[QStringLiteral("vid")].toInt() == 0 ? lists.radio : lists.tv) << name;
        for (int g = 0; g < groups.size(); ++g)
            if (service[QStringLiteral("attr")].toInt() & (1 << (9 - g)))
                lists.favourites[groups[g][QStringLiteral("name")].toString()] << name;
    }
    // Groups that no service joined are kept apart, because the printout must leave them out.
    for (const QJsonValue group : groups)
        if (!lists.favourites.count(group[QStringLiteral("name")].toString()))
            lists.emptyGroups << group[QStringLiteral("name")].toString();
    return lists;
}

// Each name on a line of its own, numbered from 1, after `from` and in
// order; `from` ends after the last.
void expectNumberedList(const QString& text, qsizetype& from, const QStringList& names)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Matches optional spaces, the row number, spaces, then the escaped name followed by a
        // space or the line's end, so "Sat 1" cannot match a row for "Sat 10". MultilineOption
        // makes ^ match at every line start.
        const QRegularExpression row(
            QStringLiteral("^ *%1 +%2( |$)").arg(i + 1).arg(QRegularExpression::escape(names[i])),
            QRegularExpression::MultilineOption);
        // Each search starts where the last row ended, so the rows must appear in this order.
        const QRegularExpressionMatch match = row.match(text, from);
        // This ASSERT leaves only the helper; from stays at the last row found.
        ASSERT_TRUE(match.hasMatch()) << "no row " << i + 1 << ' ' << names[i].toStdString() << " after offset "
                                      << from;
        from = match.capturedEnd();
    }
}

qsizetype headingAt(const QString& text, const QString& heading, qsizetype from = 0)
{
    // The heading must stand alone on its line apart from padding; -1 means it is not there.
    return text.indexOf(QRegularExpression(QStringLiteral("^ *%1 *$").arg(QRegularExpression::escape(heading)),
                                           QRegularExpression::MultilineOption),
                        from);
}

// Keys go where a user's would: to the widget with the focus in the dialog,
// which the offscreen platform does not make active by itself.
QWidget* focusIn(QDialog* dialog)
{
    // Without this the offscreen platform leaves the dialog inactive, and key events would go
    // nowhere.
    QApplication::setActiveWindow(dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    return QApplication::focusWidget();
}

class PrintTest : public DemoDocumentTest {};

} // namespace

TEST(PrintPdfOption, WritesTheDemoListAsACustomerReadsIt)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    // The title's non-ASCII letters check that the text reaches the PDF intact through the command
    // line.
    const QString title = QStringLiteral("Kanäle für José Muñoz, Weststraße");
    const ProcessResult written =
        run(zeleditorPath(), {QStringLiteral("--print-pdf"), demoImagePath(), pdf, QStringLiteral("--title"), title});
    ASSERT_EQ(written.status, 0) << written.err.toStdString();
    EXPECT_TRUE(pdfInfo(pdf).contains(QStringLiteral("pts (A4)"))) << pdfInfo(pdf).toStdString();

    const QStringList pages = pdfPages(pdf);
    ASSERT_GE(pages.size(), 4);
    // Every page repeats the title and numbers itself "Page p of n" against the real page count.
    for (qsizetype p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(pages[p].contains(title)) << "page " << p + 1;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size())))
            << "page " << p + 1;
    }

    const DemoLists demo = demoLists();
    const QString all = pages.join('\f');
    qsizetype from = headingAt(all, QStringLiteral("TV services"));
    ASSERT_GE(from, 0);
    expectNumberedList(all, from, demo.tv);
    // Radio services are searched only after the last TV row, so the order of the sections is
    // checked too.
    from = headingAt(all, QStringLiteral("Radio services"), from);
    ASSERT_GE(from, 0);
    expectNumberedList(all, from, demo.radio);
    // Each group with members on pages of its own, starting with its heading.
    for (const auto& [group, members] : demo.favourites) {
        const QString heading = QStringLiteral("Favourites: ") + group;
        const auto page = std::find_if(pages.begin(), pages.end(),
                                       [&](const QString& text) { return headingAt(text, heading) >= 0; });
        ASSERT_NE(page, pages.end()) << heading.toStdString();
        // No other favourites heading comes before this one on its page, so each group starts a
        // page.
        EXPECT_FALSE(page->left(headingAt(*page, heading)).contains(QStringLiteral("Favourites:")));
        qsizetype at = headingAt(*page, heading);
        expectNumberedList(*page, at, members);
    }
    // Without an empty group in the demo data, the check that follows would prove nothing.
    ASSERT_FALSE(demo.emptyGroups.isEmpty());
    for (const QString& group : demo.emptyGroups)
        EXPECT_FALSE(all.contains(QStringLiteral("Favourites: ") + group)) << group.toStdString();
}

TEST(PrintPdfOption, RefusesWhatItCannotPrintAndWritesNothing)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const QString shortFile = dir.filePath(QStringLiteral("short.bin"));
    writeBytes(shortFile, std::vector<uint8_t>(1000, 0xFF));
    const QString noImage = dir.filePath(QStringLiteral("none.bin"));
    struct Case {
        QStringList arguments;
        int status;
        QString says;
    };
    // Usage errors exit with 2 and failures to read or write exit with 1; standard error names the
    // cause. none.bin is never created.
    const Case cases[] = {
        {{demoImagePath()}, 2, QStringLiteral("give the satellite file and the PDF")},
        {{demoImagePath(), pdf, QStringLiteral("--paper"), QStringLiteral("a5")}, 2, QStringLiteral("a4 or letter")},
        {{demoImagePath(), pdf, QStringLiteral("--colour")}, 2, QStringLiteral("unknown option --colour")},
        {{demoImagePath(), pdf, QStringLiteral("--title")}, 2, QStringLiteral("--title needs a value")},
        {{noImage, pdf}, 1, noImage},
        {{shortFile, pdf}, 1, QStringLiteral("too short")},
        {{demoImagePath(), dir.filePath(QStringLiteral("no/such/folder.pdf"))}, 1, QStringLiteral("cannot write")},
    };
    for (const Case& c : cases) {
        const ProcessResult result = run(zeleditorPath(), QStringList{QStringLiteral("--print-pdf")} + c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(c.says)) << result.err.toStdString();
        // Whatever the reason for refusing, no PDF may be left behind.
        EXPECT_FALSE(QFile::exists(pdf)) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(FrameTest, PrintCommandsWaitForAList)
{
    // With no document open, all three print commands are disabled.
    for (int id : {ui::kCmdFilePrint, ui::kCmdFilePrintPreview, ui::kCmdFileExportPdf})
        EXPECT_FALSE(m_frame->action(id)->isEnabled()) << id;
}

TEST_F(PrintTest, ExportPdfTakesTheTypedHeadingLetterPaperAndTheTpAndSidColumns)
{
    QAction* exportPdf = m_frame->action(ui::kCmdFileExportPdf);
    ASSERT_TRUE(exportPdf->isEnabled());
    m_files.chooseSave(path("customer.pdf"));
    whenModalOpens([](QDialog* dialog) {
        // The document's name is offered, selected: typing replaces it.
        auto* heading = qobject_cast<QLineEdit*>(focusIn(dialog));
        ASSERT_NE(heading, nullptr);
        // The dialog proposes the document's name with the heading field focused, so typed text
        // replaces it.
        EXPECT_EQ(heading->text(), "doc.bin");
        // keyClicks knows ASCII only; a keyboard with ñ and ß sends them as text.
        for (const QChar c : QStringLiteral("Señora Groß"))
            QTest::sendKeyEvent(QTest::Click, heading, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Focus moves from the heading to the paper choice, where Down picks Letter; Tab then
        // reaches the columns box, Space ticks it, and Return accepts.
        QTest::keyClick(focusIn(dialog), Qt::Key_Tab);
        QTest::keyClick(focusIn(dialog), Qt::Key_Down); // Letter
        QTest::keyClick(focusIn(dialog), Qt::Key_Tab);
        QTest::keyClick(focusIn(dialog), Qt::Key_Space); // TP and SID
        QTest::keyClick(focusIn(dialog), Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
    });
    exportPdf->trigger();

    // The save dialog was offered doc.pdf, made from the document's name, though the user chose
    // customer.pdf.
    EXPECT_EQ(m_files.names(), QStringList{"doc.pdf"});
    EXPECT_TRUE(pdfInfo(path("customer.pdf")).contains(QStringLiteral("(letter)")))
        << pdfInfo(path("customer.pdf")).toStdString();
    const QStringList pages = pdfPages(path("customer.pdf"));
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Señora Groß")));
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("No\\. +Name +Satellite +TP +SID"))));
    // Das Erste HD: SID 10301 on TP 11494 H of Astra 19.2E.
    EXPECT_TRUE(pages[0].contains(QRegularExpression(
        QStringLiteral("^ *1 +Das Erste HD +Astra 19\\.2E +11494 H +10301 *$"), QRegularExpression::MultilineOption)))
        << pages[0].toStdString();
}

TEST_F(PrintTest, PreviewShowsThePagesThePdfHas)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    ASSERT_EQ(run(zeleditorPath(), {QStringLiteral("--print-pdf"), demoImagePath(), pdf}).status, 0);
    // The reference count comes from a PDF printed with the defaults, as the preview's options are
    // accepted unchanged.
    const qsizetype expected = pdfPages(pdf).size();

    QAction* preview = m_frame->action(ui::kCmdFilePrintPreview);
    ASSERT_TRUE(preview->isEnabled());
    int shown = 0;
    // The preview comes up once the options have gone: look for it without
    // holding up their dialog's end.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Polls until the preview is the active modal widget, reads its page count, then closes
        // it.
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        if (auto* pages = dialog->findChild<QPrintPreviewWidget*>())
            shown = pages->pageCount();
        dialog->reject();
    });
    whenModalOpens([&](QDialog* options) {
        // The timer is started before Return closes the options, so it fires inside the preview's
        // own event loop.
        poll.start(50);
        QTest::keyClick(focusIn(options), Qt::Key_Return);
    });
    preview->trigger();
    // A timer still running means the preview never came up.
    EXPECT_FALSE(poll.isActive()) << "no preview came up";
    EXPECT_EQ(shown, expected);
}
