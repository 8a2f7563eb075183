#include "platform/qt/message_text.h"

#include <QCoreApplication>

namespace platform::qt {

QString translatedMessage(const platform::Message& message)
{
    const QString wording = QCoreApplication::translate(platform::kMessageContext, message.wording);
    // The same filling as the English: an insert that holds %1 stays as it is.
    std::vector<std::string> inserts = message.inserts;
    for (size_t i = 0; i < message.nested.size() && i < inserts.size(); ++i)
        if (!message.nested[i].empty())
            inserts[i] = translatedMessage(message.nested[i]).toStdString();
    return QString::fromStdString(platform::fillInserts(wording.toStdString(), inserts));
}

} // namespace platform::qt
