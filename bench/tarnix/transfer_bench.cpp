// A 256 KiB image to meter-sim paced at 115200 baud in the 1024/CRC form:
// the effective rate against the line's 11,520 bytes/s, and the processor
// time the job takes, while the ESC stream runs, while blocks go out and
// while it waits for the meter to write its flash.
#include "cpu_sample.h"
#include "meter_sim_process.h"
#include "tarnix/update_job.h"
#include "temp_dir.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr double kLineBytesPerSecond = 11520.0;
constexpr size_t kImageSize = 256 * 1024;
constexpr int kWakeStreamSeconds = 3;
constexpr int kFlashWriteMs = 10000;

// Samples when the job first reaches `state`; the caller's own polling is
// part of the measured time, so it stays coarse.
CpuSample awaitState(const tarnix::UpdateJobThread& worker, const tarnix::UpdateJobContext& job, int32_t state)
{
    while (worker.running() && job.stateCode.load() != state)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return cpuSample();
}

} // namespace

int main()
{
    TempDir dir;
    MeterSimProcess sim;
    if (!sim.start(dir.path("meter"), {"--baud", "115200", "--flash-delay", std::to_string(kFlashWriteMs)})) {
        std::fprintf(stderr, "cannot start %s\n", MeterSimProcess::binary().c_str());
        return 1;
    }
    std::vector<uint8_t> image(kImageSize);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 7 + (i >> 9));

    tarnix::UpdateJobContext job;
    platform::StderrPrompt prompt;
    job.prompt = &prompt;
    job.inputs.imagePath = dir.write("image.up", image);
    job.inputs.portName = dir.path("meter");
    tarnix::UpdateJobThread worker;
    worker.start(job);

    const CpuSample streamStart = awaitState(worker, job, tarnix::state::WakeUpStream);
    std::this_thread::sleep_for(std::chrono::seconds(kWakeStreamSeconds));
    const CpuSample streamEnd = cpuSample();
    job.transferRequested.store(true);

    const CpuSample transferStart = awaitState(worker, job, tarnix::state::Transferring);
    const CpuSample transferEnd = awaitState(worker, job, tarnix::state::Updating);
    worker.join();
    const CpuSample updateEnd = cpuSample();
    if (worker.exitCode() != tarnix::result::Success) {
        std::fprintf(stderr, "job ended with result %d\n", worker.exitCode());
        return 1;
    }

    const uint32_t transferMs = job.transferEndTick.load() - job.transferStartTick.load();
    const double rate = transferMs ? kImageSize * 1000.0 / transferMs : 0;
    std::printf("image                 %zu bytes in %u ms\n", kImageSize, transferMs);
    std::printf("effective rate        %.0f bytes/s = %.1f %% of the line rate (goal >= 98 %%)\n", rate,
                100.0 * rate / kLineBytesPerSecond);
    std::printf("CPU during transfer   %.2f %% of wall time (goal < 5 %%)\n",
                100.0 * cpuShare(transferStart, transferEnd));
    std::printf("CPU during ESC stream %.2f %% of wall time over %d s (goal < 5 %%)\n",
                100.0 * cpuShare(streamStart, streamEnd), kWakeStreamSeconds);
    std::printf("CPU during update wait %.3f %% of wall time over %.1f s (goal < 0.5 %%)\n",
                100.0 * cpuShare(transferEnd, updateEnd), wallSeconds(transferEnd, updateEnd));
    return 0;
}
