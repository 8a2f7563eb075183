/*
 * A non-interactive prompt: it prints the text to stderr and answers Yes to yes/no questions and
 * Ok otherwise.
 */
#include "platform/prompt.h"

#include <cstdio>

namespace platform {

PromptAnswer StderrPrompt::ask(const std::string& text, PromptIcon, PromptButtons buttons)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    const bool yesNo = buttons == PromptButtons::YesNo || buttons == PromptButtons::YesNoCancel;
    return yesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
}

} // namespace platform
