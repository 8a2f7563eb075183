#include "platform/qt/message_text.h"

#include <QCoreApplication>

namespace platform::qt {

QString translatedMessage(const platform::Message& message)
{
    const QString wording = QCoreApplication::translate(platform::kMessageContext, message.wording);
    // The same filling as the English: an insert that holds %1 stays as it is.
    return QString::fromStdString(platform::fillInserts(wording.toStdString(), message.inserts));
}

} // namespace platform::qt
