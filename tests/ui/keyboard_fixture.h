#pragma once
// The editor driven as a keyboard user drives it, over a copy of the demo
// file: keys go to the widget that has the focus (or the menu that is
// open), commands run through their menu bar actions once they are
// enabled, dialogs are answered by typing, and what was saved is read back
// by opening the file again.
#include "frame_fixture.h"
#include "gui_fixture.h"

#include "ui/command_ids.h"

#include "db/database.h"
#include "db/records.h"
#include "edit/position_text.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>

#include <string>

namespace gui_test {

class KeyboardTest : public EditorViewTest {
public:
    void SetUp() override
    {
        EditorViewTest::SetUp();
        m_frame->show();
        QApplication::setActiveWindow(m_frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
        m_document = path(QStringLiteral("document.bin"));
        ASSERT_TRUE(QFile::copy(demoImagePath(), m_document));
        QFile::setPermissions(m_document, QFile::ReadOwner | QFile::WriteOwner);
        m_files.chooseOpen(m_document);
        press(Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(m_frame->currentViewId(), ui::kViewSatellite);
    }

    // Where a key goes: the open menu, else the widget with the focus, else
    // the active window (the blank page has nothing to focus).
    QWidget* keyTarget() const
    {
        if (QWidget* menu = QApplication::activePopupWidget())
            return menu;
        // The offscreen platform does not give the activation back to the
        // frame when a dialog or menu closes; a window manager does.
        if (QApplication::activeWindow() != m_frame.get() && !QApplication::activeModalWidget()) {
            QApplication::setActiveWindow(m_frame.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
        }
        if (QWidget* focus = QApplication::focusWidget())
            return focus;
        return QApplication::activeWindow();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget* target = keyTarget();
        ASSERT_NE(target, nullptr) << "no window is active";
        QTest::keyClick(target, key, modifiers);
    }
    void type(const QString& text) const
    {
        QWidget* target = keyTarget();
        ASSERT_NE(target, nullptr) << "no window is active";
        QTest::keyClicks(target, text);
    }
    // In the list that has the focus; Home alone does not select the row
    // that is current already.
    void selectFirstRow() const
    {
        press(Qt::Key_End);
        press(Qt::Key_Home);
    }
    // A menu bar command, as the user reaches it.
    void command(int id)
    {
        QAction* action = m_frame->action(id);
        ASSERT_TRUE(action->isEnabled()) << "command " << id;
        action->trigger();
    }
    // The next dialog is answered by typing each text over its field, in
    // tab order (a null text leaves the field), then Enter.
    void answerByKeys(const QStringList& fields) const
    {
        whenModalOpens([this, fields](QDialog* dialog) {
            ASSERT_TRUE(waitUntil([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }));
            for (qsizetype i = 0; i < fields.size(); ++i) {
                if (i > 0)
                    press(Qt::Key_Tab);
                if (!fields[i].isNull()) {
                    press(Qt::Key_A, Qt::ControlModifier);
                    type(fields[i]);
                }
            }
            press(Qt::Key_Return);
        });
    }
    QWidget* focusWidget() const
    {
        keyTarget();
        return QApplication::focusWidget();
    }
    // Closes the document and opens its file again: the database is then
    // what the file holds.
    void reopen()
    {
        press(Qt::Key_W, Qt::ControlModifier);
        ASSERT_EQ(m_frame->documentName(), QString());
        m_files.chooseOpen(m_document);
        press(Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(m_frame->currentViewId(), ui::kViewSatellite);
    }

    static const SatRecord* satellite(DbState& db, const std::string& name)
    {
        for (const SatRecord* sat = db.satList; sat; sat = sat->next)
            if (sat->name() == name)
                return sat;
        return nullptr;
    }
    static const ServRecord* service(DbState& db, const std::string& name)
    {
        for (int i = 0; i < db.servCount; ++i)
            if (db.servTable[size_t(i)]->prog_name() == name)
                return db.servTable[size_t(i)];
        return nullptr;
    }
    static uint16_t east(const char* position) { return edit::positionCode(position, false); }

    template <typename T>
    T* control(int id) const
    {
        T* found = findControl<T>(m_frame->currentView(), id);
        EXPECT_NE(found, nullptr) << "control " << id;
        return found;
    }

    QString m_document;
};

} // namespace gui_test
