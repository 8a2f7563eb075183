// Edit > Favourite Groups over the demo file, typed as a user types: the
// names the box cannot keep are refused, the rest is one step that a save
// writes and the next open shows.
#include "frame_fixture.h"

#include "ui/edit_history.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace gui_test;

class FavouriteGroupsTest : public DemoDocumentTest {
public:
    // The dialog's focus, whether or not the offscreen window is active.
    static QWidget* focused() { return QApplication::activeModalWidget()->focusWidget(); }
    // Replaces what the focused edit holds, then Tab to the next one. Each
    // character is a key of its own, those past Latin-1 too.
    static void typeName(const QString& name)
    {
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        if (name.isEmpty())
            QTest::keyClick(focused(), Qt::Key_Delete);
        for (const QChar c : name)
            QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    QStringList groupNames() const
    {
        QStringList names;
        for (const FavGroup& fav : m_frame->database().favGroups)
            names << QString::fromLatin1(fav.name());
        return names;
    }
};

TEST_F(FavouriteGroupsTest, RenamesAreOneStepThatSavesAndOpensAgain)
{
    QAction* command = m_frame->action(ui::kCmdFavouriteGroups);
    ASSERT_TRUE(command->isEnabled());
    const QStringList before = groupNames();
    QStringList shown;
    QStringList refusedWith;
    whenModalOpens([&](QDialog* dialog) {
        for (int g = 1; g <= kFavGroupCount; ++g)
            shown << dialog->findChild<QLineEdit*>(QStringLiteral("groupEdit%1").arg(g))->text();
        ASSERT_EQ(focused(), dialog->findChild<QLineEdit*>("groupEdit1"));
        typeName(QStringLiteral("Nachrichten"));
        typeName(QStringLiteral("Fu\u00DFball und mehr Sport")); // cut at 14
        typeName(QStringLiteral("Musik \u20AC"));
        QTest::keyClick(focused(), Qt::Key_Return);
        refusedWith = m_boxes.texts();
        EXPECT_EQ(focused(), dialog->findChild<QLineEdit*>("groupEdit3")) << "the refused name has the focus";
        typeName(QStringLiteral("Klassik"));
        typeName(QString()); // the default, as it was
        QTest::keyClick(focused(), Qt::Key_Return);
    });
    command->trigger();

    EXPECT_EQ(shown, before);
    EXPECT_EQ(refusedWith, QStringList("The name of group 3 holds a character the box cannot store (not Latin-1)."));
    const QStringList renamed = {"Nachrichten",
                                 "Fu\u00DF"
                                 "ball und me",
                                 "Klassik",
                                 "Moive",
                                 "Users Fav 1",
                                 "Users Fav 2"};
    EXPECT_EQ(groupNames(), renamed);
    EXPECT_TRUE(m_frame->isModified());
    QAction* undo = m_frame->history().undoAction();
    EXPECT_EQ(undo->text(), "&Undo Rename Favourite Group");
    undo->trigger();
    EXPECT_EQ(groupNames(), before);
    m_frame->history().redoAction()->trigger();

    QAction* save = m_frame->action(ui::kCmdFileSave);
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_FALSE(m_frame->isModified());
    openDocument();
    EXPECT_EQ(groupNames(), renamed);
}

} // namespace
