#include "platform/qt/file_dialogs.h"

#include <QFileDialog>

namespace platform::qt {
namespace {

class NativeFileDialogs final : public FileDialogs {
public:
    QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, directory, filter);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter, const QString& defaultSuffix) override
    {
        QFileDialog dialog(parent, caption, directory, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.selectedFiles().value(0);
    }
};

std::unique_ptr<FileDialogs>& current()
{
    static std::unique_ptr<FileDialogs> dialogs = std::make_unique<NativeFileDialogs>();
    return dialogs;
}

} // namespace

FileDialogs& FileDialogs::instance()
{
    return *current();
}

void FileDialogs::setInstance(std::unique_ptr<FileDialogs> dialogs)
{
    current() = dialogs ? std::move(dialogs) : std::make_unique<NativeFileDialogs>();
}

} // namespace platform::qt
