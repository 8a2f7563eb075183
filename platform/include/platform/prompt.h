#pragma once
#include <string>

#include "platform/message.h"

namespace platform {

enum class PromptIcon { None, Information, Warning, Critical, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

// A message box asked for by core code. It blocks the calling thread until
// answered; GUIs show a dialog on their UI thread, tools write a line.
class Prompt {
public:
    virtual ~Prompt() = default;
    virtual PromptAnswer ask(const std::string& text, PromptIcon icon, PromptButtons buttons = PromptButtons::Ok) = 0;
    // A core message with an OK button: a GUI translates its wording whole,
    // a tool writes its English.
    virtual void tell(const Message& message, PromptIcon icon) { ask(message.english(), icon); }
    // The short warning sound that goes with some boxes.
    virtual void beep() {}
};

// Writes the text as one line on stderr and answers Ok (or Yes).
class StderrPrompt final : public Prompt {
public:
    PromptAnswer ask(const std::string& text, PromptIcon icon, PromptButtons buttons) override;
};

} // namespace platform
