#pragma once
// The four most recently opened or saved satellite files, in the native
// settings of "Local AppWizard-Generated Applications".
#include <QStringList>

namespace ui {

class RecentFiles {
public:
    static constexpr int kMaxEntries = 4;

    RecentFiles();
    void add(const QString& path);
    const QStringList& files() const { return m_files; }

private:
    void save() const;
    QStringList m_files;
};

} // namespace ui
