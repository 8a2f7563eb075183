/*
 * Keeps the most-recently-used file list in the application settings under the keys File1, File2
 * and so on. The list runs newest first and holds at most kMaxEntries paths.
 */
#include "ui/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace ui {
namespace {

constexpr auto kSection = "Recent File List";

QString entryKey(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

RecentFiles::RecentFiles()
{
    QSettings settings;
    settings.beginGroup(kSection);
    for (int i = 0; i < kMaxEntries; ++i) {
        const QString path = settings.value(entryKey(i)).toString();
        if (!path.isEmpty())
            m_files.append(path);
    }
}

void RecentFiles::add(const QString& path)
{
    // Paths are stored absolute with native separators, so one file reached two ways shares a
    // single entry, which moves to the front.
    const QString full = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    m_files.removeAll(full);
    m_files.prepend(full);
    while (m_files.size() > kMaxEntries)
        m_files.removeLast();
    save();
}

void RecentFiles::save() const
{
    QSettings settings;
    settings.beginGroup(kSection);
    // Keys past the list's length are removed, so a shorter list leaves no stale entries behind.
    for (int i = 0; i < kMaxEntries; ++i) {
        if (i < m_files.size())
            settings.setValue(entryKey(i), m_files[i]);
        else
            settings.remove(entryKey(i));
    }
}

} // namespace ui
