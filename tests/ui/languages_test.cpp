// Every window of the editor in each language it speaks, over the demo
// file: no text cut off, the layout mirrored for Arabic, and nothing left in
// English that the catalog translates; labels before their fields either way.
#include "gui_fixture.h"

#include "cut_off_texts.h"
#include "interface_language.h"
#include "long_texts.h"
#include "reading_order.h"
#include "shown_in_english.h"
#include "ui/command_ids.h"
#include "ui/editor_views.h"
#include "ui/main_frame.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <set>

namespace {

using namespace gui_test;

class EditorInEachLanguage : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite()
    {
        ensureApplication();
        // The font the install script installs, so that widths do not depend on the machine.
        s_font = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    }
    static void TearDownTestSuite() { QApplication::setFont(s_font); }

    void SetUp() override
    {
        ASSERT_TRUE(m_language == u"en" || m_catalog.loaded());
        ASSERT_TRUE(m_dir.isValid());
        m_frame = std::make_unique<CMainFrame>(path(QStringLiteral("zeleditor.ini")));
        ui::installEditorViews(*m_frame);
        m_frame->show();
        writeBytes(path(QStringLiteral("doc.bin")), readBytes(demoImagePath()));
        m_files.chooseOpen(path(QStringLiteral("doc.bin")));
        run(ui::kCmdFileOpen);
        ASSERT_EQ(m_frame->documentName(), path(QStringLiteral("doc.bin")));
    }
    void TearDown() override { m_frame.reset(); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A command as the menu runs it.
    void run(int id)
    {
        QAction* action = m_frame->action(id);
        ASSERT_TRUE(action->isEnabled()) << id;
        action->trigger();
    }

    void expectWholeAndTranslated(QWidget& window)
    {
        window.show();
        QApplication::processEvents();
        SCOPED_TRACE(window.metaObject()->className());
        const QStringList cut = zel_test::cutOffTexts(window);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        EXPECT_EQ(window.layoutDirection(), m_rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const QStringList misplaced = zel_test::labelsAfterTheirFields(window);
        EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(u'\n').toStdString();
        const QStringList english = zel_test::shownInEnglish(window, m_translated);
        EXPECT_TRUE(english.isEmpty()) << "shown in English: " << english.join(u'\n').toStdString();
    }

    // Clicks the first row of the shown page's list of the control id.
    void clickFirstRow(int listId)
    {
        auto* list = findControl<QAbstractItemView>(m_frame->currentView(), listId);
        ASSERT_NE(list, nullptr);
        const QRect cell = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Runs the command and checks the modal window it opens, which `close`
    // then closes (by default as Cancel does).
    void expectDialogOf(
        int id, const std::function<void(QDialog*)>& close = [](QDialog* dialog) { dialog->reject(); })
    {
        SCOPED_TRACE(id);
        bool opened = false;
        whenModalOpens([&](QDialog* dialog) {
            opened = true;
            expectWholeAndTranslated(*dialog);
            close(dialog);
        });
        run(id);
        EXPECT_TRUE(opened);
    }

    static inline QFont s_font;
    const QString m_language = QLatin1String(GetParam());
    const std::set<QString> m_translated = zel_test::translatedSources(QStringLiteral("zeleditor"), m_language);
    const bool m_rightToLeft = m_language == u"ar";
    // Before the frame, so that the frame is built in the language and goes first.
    const zel_test::InterfaceLanguage m_catalog{QStringLiteral("zeleditor"), m_language};
    QTemporaryDir m_dir;
    ScriptedBoxes m_boxes;
    ScriptedFileDialogs m_files;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_P(EditorInEachLanguage, TheFrameWithEachPageInListAndTable)
{
    expectWholeAndTranslated(*m_frame);
    for (int page : {ui::kCmdViewTv, ui::kCmdViewRadio}) {
        SCOPED_TRACE(page);
        run(page);
        expectWholeAndTranslated(*m_frame);
        run(ui::kCmdViewDetails);
        expectWholeAndTranslated(*m_frame);
        run(ui::kCmdViewList);
    }
    run(ui::kCmdViewSatellite);
    expectWholeAndTranslated(*m_frame);
    run(ui::kCmdFileClose); // the blank page
    expectWholeAndTranslated(*m_frame);
}

TEST_P(EditorInEachLanguage, TheSatellitePageDialogs)
{
    clickFirstRow(1001); // the TP list
    for (int id : {ui::kCmdAddSatellite, ui::kCmdRenameSatellite, ui::kCmdAddTp, ui::kCmdEditTp,
                   ui::kCmdAddSatelliteFromScanTable, ui::kCmdUpdateTpsFromScanTable})
        expectDialogOf(id);
}

TEST_P(EditorInEachLanguage, TheServicePageDialogs)
{
    run(ui::kCmdViewTv);
    clickFirstRow(1052); // the service list
    for (int id : {ui::kCmdEditService, ui::kCmdMoveServicesToNumber, ui::kCmdFavouriteGroups})
        expectDialogOf(id);
}

TEST_P(EditorInEachLanguage, TheFileHelpAndTransferWindows)
{
    m_files.chooseOpen(path(QStringLiteral("doc.bin")));
    expectDialogOf(ui::kCmdFileCompare);
    expectDialogOf(ui::kCmdFilePrint);
    for (int id : {ui::kCmdHelp, ui::kCmdAbout, ui::kCmdUpload, ui::kCmdDownload})
        expectDialogOf(id);
}

TEST_P(EditorInEachLanguage, TheReferenceOrderOptionsAndReport)
{
    run(ui::kCmdViewTv);
    m_files.chooseOpen(demoImagePath());
    // The report comes up once the options have gone.
    bool reported = false;
    expectDialogOf(ui::kCmdApplyOrderFrom, [this, &reported](QDialog* options) {
        whenModalOpens([this, &reported](QDialog* report) {
            reported = true;
            expectWholeAndTranslated(*report);
            report->reject();
        });
        options->accept();
    });
    EXPECT_TRUE(reported);
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorInEachLanguage,
                         ::testing::Values("en", "de", "fr", "es", "it", "pl", "tr", "ru", "ar",
                                           zel_test::LongTexts::kLanguage));

} // namespace
