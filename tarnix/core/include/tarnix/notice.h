#pragma once
#include <string>

namespace tarnix {

// A message from the worker that the user reads while the job goes on: the
// worker does not wait for it, so the target is answered on time whatever
// the user does with it.
class Notice {
public:
    virtual ~Notice() = default;
    virtual void show(const std::string& text) = 0;
};

// Writes the text as one line on stderr.
class StderrNotice final : public Notice {
public:
    void show(const std::string& text) override;
};

} // namespace tarnix
