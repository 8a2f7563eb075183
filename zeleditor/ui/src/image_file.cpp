/*
 * Reads a flash image of a given size from disk and writes one back through db::writeFileSafely.
 */
#include "ui/image_file.h"

#include "db/safe_write.h"

#include <QFile>

namespace ui {

std::optional<std::vector<uint8_t>> readImageFile(const QString& path, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::vector<uint8_t> bytes(size);
    size_t got = 0;
    // Loops because read may return fewer bytes than asked. A file shorter than size, or a read
    // error, gives nullopt rather than a partly filled image.
    while (got < size) {
        const qint64 n = file.read(reinterpret_cast<char*>(bytes.data() + got), qint64(size - got));
        if (n <= 0)
            return std::nullopt;
        got += size_t(n);
    }
    return bytes;
}

bool writeImageFile(const QString& path, const std::vector<uint8_t>& image)
{
    return db::writeFileSafely(path.toStdString(), image);
}

} // namespace ui
