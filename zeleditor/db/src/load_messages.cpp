#include <vector>

#include "db/database.h"
#include "db/image.h"

namespace db {

const char* buildErrorText(int result)
{
    switch (result) {
    case DB_ERR_FILE: return "cannot create the database files in the image";
    case DB_ERR_SHORT: return "the database does not fit the flash";
    default: return "cannot mount the image";
    }
}

std::string describeLoadLoss(const DbLoadLoss& loss)
{
    std::vector<std::string> parts;
    if (loss.tpsLost > 0)
        parts.push_back(std::to_string(loss.tpsLost) + " of " + std::to_string(loss.tpsInFile) + " TP records");
    if (loss.servicesLost > 0)
        parts.push_back(std::to_string(loss.servicesLost) + " of " + std::to_string(loss.servicesInFile) +
                        " service records");
    if (loss.favNamesLost)
        parts.emplace_back("the favourite group names");
    std::string text;
    for (const std::string& file : loss.unreadableFiles)
        text += file + "; ";
    if (parts.empty())
        return text.empty() ? text : text.substr(0, text.size() - 2);
    text += parts.front();
    for (size_t i = 1; i < parts.size(); ++i)
        text += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text + " could not be read";
}

} // namespace db
