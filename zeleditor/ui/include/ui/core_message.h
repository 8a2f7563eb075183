#pragma once
// The editor core's messages in the interface language: each wording is
// translated whole, then its inserts go in as the core gave them.
#include "platform/message.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ui {

QString coreMessage(const platform::Message& message);
// One translated message for each, in order.
QStringList coreMessages(const std::vector<platform::Message>& messages);

} // namespace ui
