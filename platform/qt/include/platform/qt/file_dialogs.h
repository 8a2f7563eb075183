#pragma once
#include <QString>

#include <memory>

class QWidget;

namespace platform::qt {

// File choosers behind an interface that tests replace. An empty result
// means the user cancelled. `filter` lists the file types, ";;" between
// them; `selectedFilter`, when given, receives the one the user chose. A
// save dialog adds the chosen type's suffix (the first type's when the
// chosen one has none, as "All files (*.*)") to a name typed without one
// before it asks whether to replace the file, so that the question is about
// the file that will be written.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter, QString* selectedFilter = nullptr) = 0;
    // Starts in `directory`, offering `name` (no folder) there.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& name,
                                 const QString& filter, QString* selectedFilter = nullptr) = 0;

    // The suffix a save adds for the chosen type of `filter`.
    static QString defaultSuffix(const QString& filter, const QString& chosen);

    static FileDialogs& instance();
    // Takes over until replaced again; nullptr restores the real dialogs.
    static void setInstance(std::unique_ptr<FileDialogs> dialogs);
};

} // namespace platform::qt
