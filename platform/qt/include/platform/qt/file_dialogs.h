#pragma once
#include <QString>

#include <memory>

class QWidget;

namespace platform::qt {

// File choosers behind an interface that tests replace. An empty result
// means the user cancelled. A save dialog adds its default suffix to a name
// typed without one before it asks whether to replace the file, so that the
// question is about the file that will be written.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(QWidget* parent, const QString& caption,
                                 const QString& directory, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter, const QString& defaultSuffix) = 0;

    static FileDialogs& instance();
    // Takes over until replaced again; nullptr restores the real dialogs.
    static void setInstance(std::unique_ptr<FileDialogs> dialogs);
};

} // namespace platform::qt
