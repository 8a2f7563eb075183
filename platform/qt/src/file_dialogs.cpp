/*
 * Wraps Qt's file dialogs behind a FileDialogs object held in a function-local static. instance()
 * returns that object, and setInstance replaces it, falling back to the native implementation when
 * given null. The save dialog keeps its default suffix in step with the chosen name filter. It
 * takes the extension from the first "*.ext" pattern of the selected type, or from the filter's
 * first type when the selected one has none.
 */
#include "platform/qt/file_dialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace platform::qt {
namespace {

// "Text files (*.txt *.csv)" gives "txt"; "All files (*.*)" nothing.
QString suffixOfType(const QString& type)
{
    // Only the first match counts, and "*.*" never matches because "*" is outside the class.
    // Example: "Images (*.png *.jpg)" gives "png".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    return pattern.match(type).captured(1);
}

class NativeFileDialogs final : public FileDialogs {
public:
    QString openFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& filter,
                         QString* selectedFilter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, directory, filter, selectedFilter);
    }

    QString saveFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& name,
                         const QString& filter, QString* selectedFilter) override
    {
        QFileDialog dialog(parent, caption, directory, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Runs again on every filterSelected, so a name typed without an extension gets the suffix
        // of the type chosen at that moment.
        const auto followType = [&dialog, filter](const QString& chosen) {
            dialog.setDefaultSuffix(defaultSuffix(filter, chosen));
        };
        // filterSelected fires only on a change, so the initial filter is applied by hand before
        // exec.
        followType(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followType);
        // The name alone: a dialog started on a whole path selects that file
        // again once its folder has loaded, over a name typed meanwhile.
        if (!name.isEmpty())
            dialog.selectFile(name);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        if (selectedFilter)
            *selectedFilter = dialog.selectedNameFilter();
        // value(0) gives an empty QString when nothing was selected.
        return dialog.selectedFiles().value(0);
    }
};

std::unique_ptr<FileDialogs>& current()
{
    static std::unique_ptr<FileDialogs> dialogs = std::make_unique<NativeFileDialogs>();
    return dialogs;
}

} // namespace

// Example: filter "Text (*.txt);;Any (*)" with chosen "Any (*)": the chosen type has no suffix, so
// the first section "Text (*.txt)" gives "txt".
QString FileDialogs::defaultSuffix(const QString& filter, const QString& chosen)
{
    const QString suffix = suffixOfType(chosen);
    return suffix.isEmpty() ? suffixOfType(filter.section(QStringLiteral(";;"), 0, 0)) : suffix;
}

FileDialogs& FileDialogs::instance()
{
    return *current();
}

void FileDialogs::setInstance(std::unique_ptr<FileDialogs> dialogs)
{
    // A null argument restores the native dialogs, so instance() always has an object to return.
    current() = dialogs ? std::move(dialogs) : std::make_unique<NativeFileDialogs>();
}

} // namespace platform::qt
