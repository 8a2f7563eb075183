#pragma once
// What the editor's GUI tests share: one QApplication with its settings in a
// temporary folder, scripted answers for message boxes and file dialogs,
// and the paths of the demo image and the simulators.
#include "platform/qt/file_dialogs.h"
#include "platform/qt/message_boxes.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{' << list.join(QStringLiteral("\", \"")).toStdString() << '}';
}

namespace gui_test {

// Creates the application once; user settings go to a fresh folder.
void ensureApplication();

// Answers message boxes in order; a box beyond the script is answered with
// its default button (or Ok) and still recorded.
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    void answer(QMessageBox::StandardButton button) { m_answers.push_back(button); }
    const std::vector<platform::qt::MessageBoxes::Request>& shown() const { return m_shown; }
    void forgetShown() { m_shown.clear(); }
    QStringList texts() const;

private:
    std::deque<QMessageBox::StandardButton> m_answers;
    std::vector<platform::qt::MessageBoxes::Request> m_shown;
};

// File choosers that return scripted names (an empty one is a Cancel) with
// the file type the user picked (the dialog's first when none is given),
// and remember what they were asked with.
class ScriptedFileDialogs {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs();
    void chooseOpen(const QString& path, const QString& type = {}) { m_state->opens.push_back({path, type}); }
    void chooseSave(const QString& path, const QString& type = {}) { m_state->saves.push_back({path, type}); }
    const QStringList& captions() const { return m_state->captions; }
    // The default suffix each save dialog gave the chosen type.
    const QStringList& suffixes() const { return m_state->suffixes; }
    // The folder each dialog started in.
    const QStringList& directories() const { return m_state->directories; }
    // The name each save dialog offered.
    const QStringList& names() const { return m_state->names; }
    // The file types each dialog listed.
    const QStringList& filters() const { return m_state->filters; }

    struct Choice {
        QString path;
        QString type;
    };
    struct State {
        std::deque<Choice> opens;
        std::deque<Choice> saves;
        QStringList captions;
        QStringList suffixes;
        QStringList directories;
        QStringList names;
        QStringList filters;
    };

private:
    std::shared_ptr<State> m_state;
};

// $ZEL_BIN_DIR, the build folder.
QString binDir();
QString demoImagePath();
QString zeltoolPath();
QString stbSimPath();

std::vector<uint8_t> readBytes(const QString& path);
void writeBytes(const QString& path, const std::vector<uint8_t>& bytes);

// Runs the event loop until `done` holds or the time is up; true when it held.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 30000);

// Runs `script` on the next modal dialog once it is up (a failure when none
// comes). The script closes the dialog.
void whenModalOpens(std::function<void(QDialog*)> script);

// What a page's item views hold, in widget order: every row of each view's
// model, its cells joined by '|' and a " *" on a selected row. The combo
// boxes' own pop-up views are left out (their entries are the combos').
QStringList itemViewContents(const QWidget* page);

// A form's control by its numeric id: its objectName ends in "_<id>".
template <typename T>
T* findControl(const QWidget* form, int id)
{
    const QString suffix = QStringLiteral("_%1").arg(id);
    for (T* child : form->findChildren<T*>())
        if (child->objectName().endsWith(suffix))
            return child;
    return nullptr;
}

} // namespace gui_test
