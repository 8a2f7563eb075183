#pragma once
// A core message in the interface language: its wording translated whole,
// then its inserts put in as the core gave them.
#include "platform/message.h"

#include <QString>

namespace platform::qt {

QString translatedMessage(const platform::Message& message);

} // namespace platform::qt
