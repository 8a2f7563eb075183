#pragma once
// The real workers against stb-sim over pseudo-terminals, run on their own
// thread as the transfer dialog runs them.
#include "demo_database.h"
#include "link/com_port.h"
#include "link/stb_download.h"
#include "link/stb_upload.h"
#include "link_fixture.h"
#include "platform/trace.h"
#include "stb_sim_process.h"
#include "temp_dir.h"

#include <atomic>
#include <functional>
#include <thread>

class EndToEnd : public ::testing::Test {
protected:
    DbState db;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.created());
        // stb-sim takes bytes as fast as they come; one test keeps the box's gap.
        m_com.byteGapMs = 0;
        m_com.prompt = &m_prompt;
        m_com.notify = [this](const StbNotice& n) {
            if (n.code == STB_NOTIFY_TEXT && !n.text.empty())
                m_texts.push_back(n.text.english());
            if (n.code == STB_NOTIFY_DONE)
                m_done = true;
            if (n.code == STB_NOTIFY_PROGRESS && n.param != kStbProgressRange)
                m_progress = std::max(m_progress.load(), n.value);
        };
        platform::setTraceSink([this](std::string_view t) {
            if (t.find("---Check Sum Error!--") != std::string_view::npos)
                ++m_askedAgain;
        });
    }
    void TearDown() override
    {
        platform::setTraceSink({});
        m_transferEnded = true;
        if (m_user.joinable())
            m_user.join();
        m_sim.stop();
    }

    // Runs the worker on its own thread, as the transfer dialog does.
    int transfer(int (*worker)(ComState&, DbState&), const std::vector<std::string>& simArgs)
    {
        EXPECT_TRUE(m_sim.start(m_dir.root(), simArgs));
        EXPECT_EQ(COM_Open(m_com, m_sim.link()), 0);
        int result = -99;
        m_transferEnded = false;
        std::thread thread([&] { result = worker(m_com, db); });
        thread.join();
        m_transferEnded = true;
        if (m_user.joinable())
            m_user.join();
        return result;
    }
    // Cancel, as the dialog's button does from the UI thread, once `when`
    // holds and afterMs more have passed (unless the transfer ended first).
    void cancelWhen(std::function<bool()> when, int afterMs)
    {
        m_user = std::thread([this, when, afterMs] {
            while (!m_transferEnded && !when())
                platform::sleepMs(1);
            for (int waited = 0; waited < afterMs && !m_transferEnded; ++waited)
                platform::sleepMs(1);
            if (!m_transferEnded)
                COM_RequestAbort(m_com);
        });
    }
    // Ready for another transfer in the same test, with a fresh simulator.
    void nextTransfer()
    {
        m_sim.stop();
        m_texts.clear();
        m_prompt.texts.clear();
        m_prompt.icons.clear();
        m_done = false;
        m_progress = 0;
    }
    void expectAborted()
    {
        ASSERT_FALSE(m_texts.empty());
        EXPECT_EQ(m_texts.back(), "Abort by user!");
        EXPECT_FALSE(m_done);
        EXPECT_FALSE(m_com.port.isOpen());
        EXPECT_TRUE(m_prompt.texts.empty());
    }

    TempDir m_dir{"zel-link"};
    StbSimProcess m_sim;
    RecordingPrompt m_prompt;
    std::vector<std::string> m_texts;
    bool m_done = false;
    std::atomic<int> m_progress{0};
    std::thread m_user;
    std::atomic<bool> m_transferEnded{false};
    int m_askedAgain = 0;
    // Last, so that it goes first: its hooks point at the members above.
    ComState m_com;
};
