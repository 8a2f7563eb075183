/*
 * Test doubles for the platform and tarnix interfaces. FakeTarget serves queued bytes one at a
 * time, FakeClock moves time only when slept, and the prompt and notice doubles collect the texts
 * shown. A test sets FakeTarget's public settings and callbacks before the job runs, then inspects
 * writes, timeouts and closeCount. FakeTarget raises the shared cancel flag itself after long idle
 * reading, so a job awaiting an answer that never comes ends.
 */
#pragma once
#include "platform/cancel_signal.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "tarnix/notice.h"
#include "tarnix/target_port.h"

#include <atomic>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// A target in the test's hands: records every write, serves queued answers,
// and lets the test react to writes and to idle reads.
class FakeTarget final : public tarnix::TargetPort {
public:
    // The cancel flag is held by reference and must outlive the target.
    explicit FakeTarget(std::atomic<bool>& cancel) : m_cancel(cancel) {}

    // The device is recorded even when opening fails; openOk decides both the result and the open
    // state.
    bool open(const std::string& device) override
    {
        openedDevice = device;
        m_open = openOk;
        return openOk;
    }
    bool configure() override { return m_open && configureOk; }
    // Each call is recorded before it is judged. With failTimeoutsCall 0 no call fails, since the
    // size is at least 1; with 2, only the second call fails.
    bool setTimeouts(uint32_t constantMs) override
    {
        timeouts.push_back(constantMs);
        return m_open && static_cast<int>(timeouts.size()) != failTimeoutsCall;
    }
    // A failing write records nothing. Otherwise onWrite sees the write already recorded and can
    // queue its reply with answer().
    int write(const uint8_t* data, size_t n) override
    {
        if (writeFails)
            return -1;
        writes.emplace_back(data, data + n);
        if (onWrite)
            onWrite(writes.back());
        return static_cast<int>(n);
    }
    // Serves at most one byte per call. A zero-length request returns 0 without counting as idle.
    int read(uint8_t* buffer, size_t n) override
    {
        if (n == 0)
            return 0;
        if (input.empty()) {
            if (readFails)
                return -1;
            if (onIdle)
                onIdle();
            // A job that would wait for ever fails the test instead of hanging it.
            if (++m_idleReads > 20000) {
                stalled = true;
                m_cancel.store(true);
            }
            return 0;
        }
        m_idleReads = 0;
        buffer[0] = input.front();
        input.pop_front();
        return 1;
    }
    // What the target sent before the write is gone; onWrite answers after it.
    void discardInput() override { input.clear(); }
    bool close() override
    {
        m_open = false;
        ++closeCount;
        return closeOk;
    }
    bool isOpen() const override { return m_open; }
    // A failure text is given only while openOk is false.
    std::string openFailure() const override { return openOk ? std::string() : "permission denied"; }

    // Appends after bytes already queued, so replies queued across several writes are served in
    // order.
    void answer(std::initializer_list<uint8_t> bytes) { input.insert(input.end(), bytes); }

    // Settings.
    bool openOk = true;
    bool configureOk = true;
    bool closeOk = true;
    bool writeFails = false;
    bool readFails = false;
    int failTimeoutsCall = 0; // 1-based call of setTimeouts that fails
    std::function<void(const std::vector<uint8_t>&)> onWrite;
    std::function<void()> onIdle;

    // What happened.
    std::string openedDevice;
    std::vector<uint32_t> timeouts;
    std::vector<std::vector<uint8_t>> writes;
    std::deque<uint8_t> input;
    int closeCount = 0;
    bool stalled = false;

private:
    std::atomic<bool>& m_cancel;
    // Starts open, so a target used without open() still counts as open.
    bool m_open = true;
    int m_idleReads = 0;
};

class FakeClock final : public platform::Clock {
public:
    // Starts at 1000 and stays fixed until sleep is called.
    uint32_t tick() override { return now; }
    // Never waits. It advances now by ms even when cancelled and returns false once cancel is
    // raised.
    bool sleep(uint32_t ms, const platform::CancelSignal& cancel) override
    {
        now += ms;
        return !cancel.raised();
    }
    uint32_t now = 1000;
};

class RecordingPrompt final : public platform::Prompt {
public:
    // Answers Ok whatever the buttons.
    platform::PromptAnswer ask(const std::string& text, platform::PromptIcon, platform::PromptButtons) override
    {
        texts.push_back(text);
        return platform::PromptAnswer::Ok;
    }
    std::vector<std::string> texts;
};

class RecordingNotice final : public tarnix::Notice {
public:
    void show(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};
