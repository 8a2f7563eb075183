#pragma once
// A pseudo-terminal whose slave end the COM_ layer opens; the test plays the
// box on the master end.
#include "db/database.h"
#include "link/com_port.h"
#include "platform/pseudo_terminal.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Each tick moves time on by `step` milliseconds; sleeps cost nothing, but
// duringSleep, given the sleep's number from 0, may act meanwhile.
class StepClock final : public platform::Clock {
public:
    explicit StepClock(uint32_t step = 1) : m_step(step) {}
    uint32_t tick() override { return m_now += m_step; }
    bool sleep(uint32_t ms, const platform::CancelSignal& cancel) override
    {
        slept(ms);
        return !cancel.raised();
    }
    platform::Deadline now() override { return platform::Deadline(std::chrono::milliseconds(m_now)); }
    void sleepUntil(platform::Deadline deadline) override
    {
        const auto rest = std::chrono::ceil<std::chrono::milliseconds>(deadline - now()).count();
        slept(static_cast<uint32_t>(std::max<decltype(rest)>(rest, 0)));
    }
    uint32_t slept() const { return m_slept; }

    std::function<void(int sleep)> duringSleep;

private:
    void slept(uint32_t ms)
    {
        m_slept += ms;
        if (duringSleep)
            duringSleep(m_sleeps);
        ++m_sleeps;
    }

    uint32_t m_step;
    uint32_t m_now = 0;
    uint32_t m_slept = 0;
    int m_sleeps = 0;
};

class RecordingPrompt final : public platform::Prompt {
public:
    platform::PromptAnswer ask(const std::string& text, platform::PromptIcon icon, platform::PromptButtons) override
    {
        texts.push_back(text);
        icons.push_back(icon);
        return platform::PromptAnswer::Ok;
    }
    void beep() override { ++beeps; }

    std::vector<std::string> texts;
    std::vector<platform::PromptIcon> icons;
    int beeps = 0;
};

class LinkOverPty : public ::testing::Test {
protected:
    DbState db;

    void SetUp() override
    {
        m_com.prompt = &m_prompt;
        // The text lives only for the call, as with the window message it stands for.
        m_com.notify = [this](const StbNotice& n) {
            m_notices.push_back(n);
            m_noticeTexts.push_back(n.text.english());
        };
        ASSERT_TRUE(m_pty.create()) << m_pty.errorText();
        ASSERT_EQ(COM_Open(m_com, m_pty.slavePath()), 0);
        m_com.transferRunning = 1;
    }

    void boxSends(const std::vector<uint8_t>& bytes)
    {
        ASSERT_EQ(::write(m_pty.masterFd(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Whatever the editor wrote, waiting up to waitMs for the first byte.
    std::vector<uint8_t> boxReceives(int waitMs = 200)
    {
        std::vector<uint8_t> out;
        pollfd p{m_pty.masterFd(), POLLIN, 0};
        while (::poll(&p, 1, out.empty() ? waitMs : 20) > 0) {
            uint8_t buffer[512];
            const ssize_t n = ::read(m_pty.masterFd(), buffer, sizeof buffer);
            if (n <= 0)
                break;
            out.insert(out.end(), buffer, buffer + n);
        }
        return out;
    }

    platform::PseudoTerminal m_pty;
    RecordingPrompt m_prompt;
    std::vector<StbNotice> m_notices;
    std::vector<std::string> m_noticeTexts;
    // Last, so that it goes first: its hooks point at the members above.
    ComState m_com;
};
