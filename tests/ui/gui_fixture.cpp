/*
 * Shared helpers for the UI tests: one QApplication whose settings go to a scratch folder,
 * scripted message boxes and file dialogs, paths to built binaries, byte files, event-loop waits
 * and a dump of item views. ScriptedBoxes and ScriptedFileDialogs hook into the platform layer
 * when constructed and unhook when destroyed, so their lifetime bounds the scripting. A test
 * queues answers, runs code that shows boxes or dialogs, then reads what was shown.
 * FakeFileDialogs and ScriptedFileDialogs share one State: the fake fills its records and drains
 * its queues. waitUntil drives the event loop for the polling done here and in whenModalOpens.
 */
#include "gui_fixture.h"

#include "ui/zel_editor_app.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QSettings>
#include <QTimer>

#include <cstdlib>

namespace gui_test {

using platform::qt::FileDialogs;
using platform::qt::MessageBoxes;

// Creates the application once; later calls return at once. argc and argv are static because
// QApplication keeps referring to them while it lives. Both settings formats are pointed at a
// folder kept until the program ends, before the application exists, so user-scope settings stay
// out of the real profile.
void ensureApplication()
{
    if (qApp)
        return;
    static int argc = 1;
    static char name[] = "zel_ui_tests";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    new QApplication(argc, argv);
    QCoreApplication::setOrganizationName(CZelEditorApp::kProfileKey);
    QCoreApplication::setApplicationName(CZelEditorApp::kProfileName);
}

ScriptedBoxes::ScriptedBoxes()
{
    // Records every request, then answers with the next queued button. With the queue empty it
    // gives the box's default button, or Ok when there is none.
    MessageBoxes::setAnswerer([this](const MessageBoxes::Request& request) {
        m_shown.push_back(request);
        if (m_answers.empty())
            return request.defaultButton != QMessageBox::NoButton ? request.defaultButton : QMessageBox::Ok;
        const auto answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
}

ScriptedBoxes::~ScriptedBoxes()
{
    // Removes the answerer, so boxes shown after this object is gone no longer call into it.
    MessageBoxes::setAnswerer({});
}

QStringList ScriptedBoxes::texts() const
{
    QStringList texts;
    for (const auto& request : m_shown)
        texts << request.text;
    return texts;
}

namespace {

class FakeFileDialogs final : public FileDialogs {
public:
    explicit FakeFileDialogs(std::shared_ptr<ScriptedFileDialogs::State> state) : m_state(std::move(state)) {}
    QString openFileName(QWidget*, const QString& caption, const QString& directory, const QString& filter,
                         QString* selectedFilter) override
    {
        // Records where the dialog would open, so a test can check the starting folder.
        m_state->directories << directory;
        return next(caption, filter, m_state->opens, selectedFilter).path;
    }
    // As the real dialog does, a name typed without a suffix gets the chosen type's.
    QString saveFileName(QWidget*, const QString& caption, const QString& directory, const QString& name,
                         const QString& filter, QString* selectedFilter) override
    {
        m_state->directories << directory;
        m_state->names << name;
        const ScriptedFileDialogs::Choice choice = next(caption, filter, m_state->saves, selectedFilter);
        const QString suffix = defaultSuffix(filter, choice.type);
        m_state->suffixes << suffix;
        const QString& path = choice.path;
        // A cancel (an empty path) or a path that already has a suffix comes back unchanged.
        // Otherwise a dot and the chosen type's default suffix are appended.
        return path.isEmpty() || !QFileInfo(path).suffix().isEmpty() ? path : path + '.' + suffix;
    }

private:
    // Records the caption and filter and takes the next queued choice, or a default one. When no
    // type was scripted, it uses the filter's first entry before ;;, e.g. Images (*.png);;All (*)
    // gives Images (*.png). The type goes back through selectedFilter when the caller asked for
    // it.
    ScriptedFileDialogs::Choice next(const QString& caption, const QString& filter,
                                     std::deque<ScriptedFileDialogs::Choice>& queue, QString* selectedFilter)
    {
        m_state->captions << caption;
        m_state->filters << filter;
        ScriptedFileDialogs::Choice choice;
        if (!queue.empty()) {
            choice = queue.front();
            queue.pop_front();
        }
        if (choice.type.isEmpty())
            choice.type = filter.section(QStringLiteral(";;"), 0, 0);
        if (selectedFilter)
            *selectedFilter = choice.type;
        return choice;
    }
    std::shared_ptr<ScriptedFileDialogs::State> m_state;
};

} // namespace

ScriptedFileDialogs::ScriptedFileDialogs() : m_state(std::make_shared<State>())
{
    // The fake holds the same State, so the choices a test queues reach it and what it records is
    // visible to the test.
    FileDialogs::setInstance(std::make_unique<FakeFileDialogs>(m_state));
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    // Clears the instance the constructor installed.
    FileDialogs::setInstance(nullptr);
}

QString binDir()
{
    // Empty when ZEL_BIN_DIR is unset, which leaves the derived paths starting at /.
    const char* dir = std::getenv("ZEL_BIN_DIR");
    return dir ? QString::fromLocal8Bit(dir) : QString();
}

QString demoImagePath()
{
    return binDir() + QStringLiteral("/demo/demo.bin");
}

QString zeltoolPath()
{
    return binDir() + QStringLiteral("/tools/zeltool/zeltool");
}

QString stbSimPath()
{
    return binDir() + QStringLiteral("/tools/stb-sim/stb-sim");
}

std::vector<uint8_t> readBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as no bytes, just as an empty one does.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    return {all.begin(), all.end()};
}

void writeBytes(const QString& path, const std::vector<uint8_t>& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Fails the test unless the file opens and every byte is written.
    ASSERT_EQ(file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())), qint64(bytes.size()));
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // done is checked before each round, so a condition already true returns without running
    // events. Each round runs events for at most 20 ms.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void whenModalOpens(std::function<void(QDialog*)> script)
{
    // Queued, so it runs once the event loop turns, which is inside the dialog's exec when the
    // caller opens one next. It waits up to 10 s for a modal dialog and runs the script on it. A
    // dialog the script left open is rejected, so exec returns instead of blocking. script is
    // captured by value because the caller has returned by then.
    QTimer::singleShot(0, [script] {
        QDialog* dialog = nullptr;
        if (!waitUntil([&] { return (dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) != nullptr; },
                       10000)) {
            ADD_FAILURE() << "no dialog opened";
            return;
        }
        script(dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the script left the dialog open";
            dialog->reject();
        }
    });
}

} // namespace gui_test

namespace gui_test {
namespace {

bool insideComboBox(const QWidget* widget)
{
    // Combo boxes own an item view for their popup; those views are skipped.
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up))
            return true;
    return false;
}

QString rowText(const QAbstractItemView& view, int row)
{
    const QAbstractItemModel& model = *view.model();
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    // A list view selects its first column alone, a tree view every column.
    const bool selected = view.selectionModel() && view.selectionModel()->isSelected(model.index(row, 0));
    // One line per row: the cells joined by |, with * added when the row's first cell is selected,
    // e.g. a|b *.
    return cells.join(QLatin1Char('|')) + (selected ? QStringLiteral(" *") : QString());
}

} // namespace

QStringList itemViewContents(const QWidget* page)
{
    QStringList texts;
    // For each view that has a model and is not inside a combo box: its object name, then one line
    // per row.
    for (const QAbstractItemView* view : page->findChildren<QAbstractItemView*>()) {
        if (insideComboBox(view) || !view->model())
            continue;
        texts << view->objectName();
        for (int row = 0; row < view->model()->rowCount(); ++row)
            texts << rowText(*view, row);
    }
    return texts;
}

} // namespace gui_test
