/*
 * Drives open, download, save and import through the frame's actions with CoreWordings installed,
 * and reads back the message box texts. Each core message must reach its box translated, with its
 * inserts in the translated order. The fixture's file chooser is primed before an action is
 * triggered. A last test calls ui::coreMessage directly to show that an insert which itself holds
 * a placeholder is not filled again.
 */
#include "frame_fixture.h"
#include "image_fixture.h"

#include "core_wordings.h"
#include "db/image_file.h"
#include "ui/core_message.h"

#include <QFile>

#include <sys/stat.h>

namespace {

using namespace gui_test;

class CoreMessageGuiTest : public FrameTest {
protected:
    // Primes the chooser with the file, then triggers File Open, which must be enabled.
    void openThroughTheMenu(const QString& file)
    {
        m_files.chooseOpen(file);
        QAction* open = m_frame->action(ui::kCmdFileOpen);
        ASSERT_TRUE(open->isEnabled());
        open->trigger();
    }

    // Installed for the fixture's lifetime by its own constructor and removed by its destructor.
    CoreWordings m_language;
};

TEST_F(CoreMessageGuiTest, AFileTooShortIsToldInTheLanguageWithItsSizesInPlace)
{
    // 100 bytes is too short for a satellite file, so open refuses it; the translation names the
    // needed size before the actual one.
    writeBytes(path("short.bin"), std::vector<uint8_t>(100, 0x5A));
    openThroughTheMenu(path("short.bin"));
    EXPECT_EQ(m_boxes.texts(), QStringList{QStringLiteral("Can not open %1: Eine Satellitendatei hat 327680 Bytes, "
                                                          "diese nur 100")
                                               .arg(path("short.bin"))});
}

TEST_F(CoreMessageGuiTest, WhatALoadLeftOutIsToldOneTranslatedSentenceEach)
{
    using namespace dbtest;
    const Bytes sats = counted(1, storedBytes<SatRecord>({sat(1, "A")}));
    const Bytes tps = counted(1, storedBytes<TpRecord>({tp(1, 11000)}));
    const Bytes servs = counted(3, storedBytes<ServRecord>({serv("s", 1, 0), serv("t", 1, 0), serv("u", 1, 0)}));
    Bytes image = imageHolding({{"satlist.txt", sats}, {"user_tp.txt", tps}, {"channel.txt", servs}});
    // Only channel.txt's checksum is spoiled, so the message names that file and its three
    // unreadable services, joined by "; " from the "%1, %2" wording.
    breakFileChecksum(image, "channel.txt");
    // The frame's data manager holds an image: the file is made without one.
    m_frame.reset();
    writeBytes(path("bad_sum.bin"), image);
    // A new frame over the same ini file starts with no image loaded.
    m_frame = std::make_unique<CMainFrame>(path("zeleditor.ini"));

    openThroughTheMenu(path("bad_sum.bin"));
    ASSERT_EQ(m_boxes.texts().size(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].contains(
        QStringLiteral("channel.txt ist beschädigt (Prüfsumme); Von 3 Programmen sind 3 unlesbar")))
        << m_boxes.texts()[0].toStdString();
}

TEST_F(CoreMessageGuiTest, ADownloadTheLineCannotCarryIsRefusedInTheLanguage)
{
    openThroughTheMenu(demoImagePath());
    // Adds satellites until there are 257, one more than the box takes, so the download is refused
    // before anything is sent.
    while (m_frame->database().satCount < 257)
        DB_CreateSat(m_frame->database(), "Extra");
    QAction* download = m_frame->action(ui::kCmdDownload);
    ASSERT_TRUE(download->isEnabled());
    download->trigger();
    EXPECT_EQ(m_boxes.texts(),
              QStringList{"Diese Liste hat 257 Satelliten, der Empfänger nimmt höchstens 256. Nichts wurde gesendet."});
}

TEST_F(CoreMessageGuiTest, ASaveIntoAFolderThatIsGoneIsRefusedInTheLanguage)
{
    openThroughTheMenu(demoImagePath());
    // Saving into a missing folder; the wording's file, folder and system error inserts must
    // appear in the translated order.
    m_files.chooseSave(path("gone/doc.bin"));
    QAction* saveAs = m_frame->action(ui::kCmdFileSaveAs);
    ASSERT_TRUE(saveAs->isEnabled());
    saveAs->trigger();
    EXPECT_EQ(m_boxes.texts(), QStringList{QStringLiteral("Can not save file !\n\nOrdner %1 (No such file or "
                                                          "directory): %2 nicht geschrieben")
                                               .arg(path("gone"), path("gone/doc.bin"))});
}

TEST_F(CoreMessageGuiTest, ABackupNameLeftAloneIsNamedInTheLanguage)
{
    writeBytes(path("doc.bin"), readBytes(demoImagePath()));
    // A symbolic link stands where the backup would go; save writes the file but leaves the link
    // as it is and says so.
    QFile::link("elsewhere.txt", path("doc.bin.bak"));
    openThroughTheMenu(path("doc.bin"));
    m_frame->setModified(true);
    QAction* save = m_frame->action(ui::kCmdFileSave);
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_EQ(m_boxes.texts(), QStringList{path("doc.bin") + "\n\nSaved without a new backup: Verknüpfung " +
                                           path("doc.bin.bak") + ", which is left as it is."});
}

TEST_F(CoreMessageGuiTest, AnImportOfANamedPipeIsRefusedInTheLanguage)
{
    openThroughTheMenu(demoImagePath());
    // mkfifo makes a named pipe, which import must refuse as not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0644), 0);
    m_files.chooseOpen(path("pipe"));
    QAction* import = m_frame->action(ui::kCmdFileImport);
    ASSERT_TRUE(import->isEnabled());
    import->trigger();
    EXPECT_EQ(m_boxes.texts(), QStringList{"Can not open " + path("pipe") + ": keine gewöhnliche Datei"});
}

TEST(CoreMessage, AnInsertHoldingAPlaceholderIsNotFilledAgain)
{
    ensureApplication();
    const CoreWordings language;
    EXPECT_EQ(ui::coreMessage(db::tooShortForImage(7)), "Eine Satellitendatei hat 327680 Bytes, diese nur 7");
    // The insert "%2.txt" is kept as given rather than being filled by a second substitution pass.
    EXPECT_EQ(ui::coreMessage({"%1 could not be opened (its contents do not match their checksum)", {"%2.txt"}}),
              "%2.txt ist beschädigt (Prüfsumme)");
    // Verbatim text comes back unchanged, with no translation lookup.
    EXPECT_EQ(ui::coreMessage(platform::verbatim("Permission denied")), "Permission denied");
}

} // namespace
