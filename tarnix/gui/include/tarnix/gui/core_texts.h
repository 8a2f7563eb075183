#pragma once
// The core's fixed texts (results, prompts, notices) in the user's language.
// The core knows no translations: its English text is the catalog's key.
#include <QString>

#include <cstdint>
#include <string>

namespace tarnix::gui {

// A text the core does not mark for translation, such as a system error,
// comes back as it is.
QString coreText(const std::string& text);

// ResultText, translated whole: the result line with the detail the job
// found out, when it knows one.
QString resultText(int32_t resultCode, const std::string& detail);

} // namespace tarnix::gui
