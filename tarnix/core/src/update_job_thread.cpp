/*
 * Runs RunUpdateJob on one std::thread at a time and keeps its return value in m_exitCode. start
 * refuses while a run is going, and the destructor joins so the thread does not outlive the
 * object.
 */
#include "tarnix/update_job.h"

namespace tarnix {

UpdateJobThread::~UpdateJobThread()
{
    join();
}

bool UpdateJobThread::start(UpdateJobContext& job)
{
    if (m_running.load())
        return false;
    // An earlier, finished thread must be joined: assigning to a joinable std::thread calls
    // std::terminate.
    join();
    m_running.store(true);
    m_thread = std::thread([this, &job] {
        m_exitCode.store(RunUpdateJob(job));
        m_running.store(false);
    });
    return true;
}

void UpdateJobThread::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace tarnix
