/*
 * Opens the main window, the about box and the progress dialog in each listed language. For each
 * window it checks that no text is cut off, that the layout direction matches the language, and
 * that no text the catalog translates is still shown in English. ParkedPort holds the worker in
 * open() while the progress dialog is stepped through every state by hand. The port is then
 * released, so the failure's result line is checked too.
 */
#include "gui_test_support.h"

#include "case_name.h"
#include "cut_off_texts.h"
#include "interface_language.h"
#include "shown_in_english.h"
#include "tarnix/gui/about_dlg.h"
#include "tarnix/gui/control_ids.h"
#include "tarnix/gui/tarnix_dlg.h"
#include "tarnix/gui/update_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryFile>

namespace tarnix::gui::test {
namespace {

namespace progress_ids = tarnix::gui::ids::progress;

class TarnixInEachLanguage : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite()
    {
        ensureApplication();
        // The font the install script installs, so that widths do not depend on the machine.
        s_font = QApplication::font();
        // The font is application-wide, so the old one is kept in s_font and put back when the
        // suite ends.
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    }
    static void TearDownTestSuite() { QApplication::setFont(s_font); }

    void expectWholeAndTranslated(QWidget& window)
    {
        window.show();
        QApplication::processEvents();
        SCOPED_TRACE(window.metaObject()->className());
        const QStringList cut = zel_test::cutOffTexts(window);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        EXPECT_EQ(window.layoutDirection(), m_rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const QStringList english = zel_test::shownInEnglish(window, m_translated);
        EXPECT_TRUE(english.isEmpty()) << "shown in English: " << english.join(u'\n').toStdString();
    }

    static inline QFont s_font;
    const QString m_language = QLatin1String(GetParam());
    const std::set<QString> m_translated = zel_test::translatedSources(QStringLiteral("tarnix"), m_language);
    // Of the listed languages, only Arabic is laid out right to left.
    const bool m_rightToLeft = m_language == u"ar";
};

TEST_P(TarnixInEachLanguage, EveryWindowShowsItsTextsWholeAndTranslated)
{
    const zel_test::InterfaceLanguage language(QStringLiteral("tarnix"), m_language);
    // English is shown from the source texts, so only the other languages must have a catalog
    // loaded.
    ASSERT_TRUE(m_language == u"en" || language.loaded());

    UpdateJobContext job;
    CTarnixDlg main(job);
    expectWholeAndTranslated(main);
    CAboutDlg about;
    expectWholeAndTranslated(about);

    // Every step's texts, with the worker held in the port's open().
    QTemporaryFile image;
    ASSERT_TRUE(image.open());
    ASSERT_EQ(image.write(QByteArray(3000, '\x5a')), 3000);
    ASSERT_TRUE(image.flush());
    FakeClock clock;
    job.clock = &clock;
    job.inputs = {image.fileName().toStdString(), "bfc10000", "COM1"};
    auto port = std::make_unique<ParkedPort>();
    ParkedPort* parked = port.get();
    job.port = std::move(port);
    CUpdateDlg progress(job);
    progress.open();
    // Until the worker sits in ParkedPort::open it could set the state itself. Once it is parked,
    // the loop below is the only writer of stateCode.
    ASSERT_TRUE(waitUntil([parked] { return parked->parked(); }));
    for (int32_t step : {state::CheckingAddress, state::CheckingImage, state::Connecting, state::WakeUpStream,
                         state::WaitingForTarget, state::Transferring, state::Updating, state::Finished}) {
        SCOPED_TRACE(step);
        job.stateCode.store(step);
        // Long enough for the silence line where the step has one.
        job.transferRequested.store(true);
        clock.now.store(job.silenceStart.load() + 12000);
        // Calling onTimer by hand makes the dialog show the stored state and fake time before the
        // check.
        progress.onTimer();
        expectWholeAndTranslated(progress);
    }
    // The port cannot be opened: the result line names the failure.
    parked->release();
    // After release, open() returns false, so the job ends with a port failure and the result line
    // fills in.
    ASSERT_TRUE(
        waitUntil([&progress] { return !progress.findChild<QLabel*>(progress_ids::ResultLine)->text().isEmpty(); }));
    expectWholeAndTranslated(progress);
}

INSTANTIATE_TEST_SUITE_P(Languages, TarnixInEachLanguage,
                         ::testing::Values("en", "de", "fr", "es", "it", "pl", "tr", "ru", "ar"));

} // namespace
} // namespace tarnix::gui::test
