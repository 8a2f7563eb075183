/*
 * Turns core messages into translated display text through the platform's Qt message formatter,
 * singly or as a list in the same order.
 */
#include "ui/core_message.h"

#include "platform/qt/message_text.h"

namespace ui {

QString coreMessage(const platform::Message& message)
{
    return platform::qt::translatedMessage(message);
}

QStringList coreMessages(const std::vector<platform::Message>& messages)
{
    QStringList texts;
    for (const platform::Message& message : messages)
        texts.append(coreMessage(message));
    return texts;
}

} // namespace ui
