/*
 * Turns load and build results into translatable messages. Each build error gets a fixed text. A
 * load gets its unreadable-file notices followed by at most one message that names what was lost.
 */
#include "db/database.h"
#include "db/image.h"

namespace db {
namespace {

// What the records lost say, by which of them were: TPs 1, services 2,
// the favourite names 4. Inserts: TPs lost, TPs in the file, services
// lost, services in the file.
constexpr const char* kLostRecords[] = {
    "",
    QT_TRANSLATE_NOOP("CoreMessage", "%1 of %2 TP records could not be read"),
    QT_TRANSLATE_NOOP("CoreMessage", "%3 of %4 service records could not be read"),
    QT_TRANSLATE_NOOP("CoreMessage", "%1 of %2 TP records and %3 of %4 service records could not be read"),
    QT_TRANSLATE_NOOP("CoreMessage", "the favourite group names could not be read"),
    QT_TRANSLATE_NOOP("CoreMessage", "%1 of %2 TP records and the favourite group names could not be read"),
    QT_TRANSLATE_NOOP("CoreMessage", "%3 of %4 service records and the favourite group names could not be read"),
    QT_TRANSLATE_NOOP("CoreMessage",
                      "%1 of %2 TP records, %3 of %4 service records and the favourite group names could not be read"),
};

} // namespace

const char* buildErrorText(int result)
{
    // DB_ERR_FILE and DB_ERR_SHORT have their own texts; every other code reads as a failed mount.
    switch (result) {
    case DB_ERR_FILE: return QT_TRANSLATE_NOOP("CoreMessage", "cannot create the database files in the image");
    case DB_ERR_SHORT: return QT_TRANSLATE_NOOP("CoreMessage", "the database does not fit the flash");
    default: return QT_TRANSLATE_NOOP("CoreMessage", "cannot mount the image");
    }
}

std::vector<platform::Message> loadLossMessages(const DbLoadLoss& loss)
{
    std::vector<platform::Message> messages = loss.unreadableFiles;
    // The bits pick the kLostRecords entry: 3 TPs lost plus lost favourite names gives 1|4 = 5,
    // the TP-and-names text.
    const size_t lost = (loss.tpsLost > 0 ? 1 : 0) | (loss.servicesLost > 0 ? 2 : 0) | (loss.favNamesLost ? 4 : 0);
    // All four counts are passed each time, and each text uses only the inserts it names. Entry 0
    // is never reached.
    if (lost != 0)
        messages.push_back({kLostRecords[lost],
                            {std::to_string(loss.tpsLost), std::to_string(loss.tpsInFile),
                             std::to_string(loss.servicesLost), std::to_string(loss.servicesInFile)}});
    return messages;
}

std::string describeLoadLoss(const DbLoadLoss& loss)
{
    return platform::joinEnglish(loadLossMessages(loss), "; ");
}

} // namespace db
