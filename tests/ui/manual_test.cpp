// F1 opens the user's manual: its own sections, every link to a place in
// it and every picture found.
#include "keyboard_fixture.h"

#include "ui/help_window.h"

#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using namespace gui_test;

namespace {

// Link targets, anchor names and image names gathered from the manual's text document.
struct ManualParts {
    QStringList links;
    QStringList anchors;
    QStringList pictures;
};

// Walks every fragment of every block; one fragment can add to several lists. Appending an empty
// anchor list adds nothing.
ManualParts partsOf(const QTextDocument& document)
{
    ManualParts parts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                parts.pictures << format.toImageFormat().name();
            if (!format.anchorHref().isEmpty())
                parts.links << format.anchorHref();
            parts.anchors << format.anchorNames();
        }
    return parts;
}

} // namespace

// The checks run inside the modal dialog's handler while F1's event is still being handled; Escape
// then closes the dialog so that press returns.
TEST_F(KeyboardTest, F1OpensTheManualWithEveryLinkAndPictureFound)
{
    bool shown = false;
    whenModalOpens([&](QDialog* dialog) {
        auto* help = qobject_cast<HelpWindow*>(dialog);
        ASSERT_NE(help, nullptr);
        shown = true;
        const QString text = help->browser()->toPlainText();
        for (const char* section : {"Getting started", "Satellites and transponders", "Favourites",
                                    "Transfers with the set-top box", "Tarnix", "Troubleshooting"})
            EXPECT_TRUE(text.contains(QLatin1String(section))) << section;
        EXPECT_FALSE(text.contains(QLatin1String("cmake"))) << "a page for users, not for developers";

        const ManualParts parts = partsOf(*help->browser()->document());
        EXPECT_GE(parts.links.size(), 13);
        for (const QString& link : parts.links) {
            // Only links to places within the manual are expected; the part after '#' must be a
            // name some fragment carries.
            ASSERT_TRUE(link.startsWith('#')) << link.toStdString();
            EXPECT_TRUE(parts.anchors.contains(link.mid(1))) << link.toStdString();
        }
        EXPECT_GE(parts.pictures.size(), 11);
        for (const QString& picture : parts.pictures) {
            // Each picture goes through the browser's own resource loading, so an image counts
            // only if the manual's viewer can actually find and decode it.
            const QVariant data = help->browser()->loadResource(QTextDocument::ImageResource, QUrl(picture));
            EXPECT_FALSE(QImage::fromData(data.toByteArray()).isNull()) << picture.toStdString();
        }
        // Offscreen, a dialog is not made active by itself.
        QApplication::setActiveWindow(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        press(Qt::Key_Escape);
    });
    press(Qt::Key_F1);
    EXPECT_TRUE(shown);
}
