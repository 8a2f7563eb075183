#include "ui/core_message.h"

#include <QCoreApplication>

namespace ui {

QString coreMessage(const platform::Message& message)
{
    const QString wording = QCoreApplication::translate(platform::kMessageContext, message.wording);
    // The same filling as the English: an insert that holds %1 stays as it is.
    return QString::fromStdString(platform::fillInserts(wording.toStdString(), message.inserts));
}

QStringList coreMessages(const std::vector<platform::Message>& messages)
{
    QStringList texts;
    for (const platform::Message& message : messages)
        texts.append(coreMessage(message));
    return texts;
}

} // namespace ui
