// Upload and download of a 1,000-service database through stb-sim paced at
// 115200 baud: wall time against the protocol's floor, and the processor time
// the editor's side takes as a share of the wall time; the download's
// processor time against a bare loop of as many 1 ms deadline sleeps, which
// is what its pacing costs at the least; and the processor time of waiting
// for a box that does not answer the call, or answers and then says nothing.
// The same sleeps with a byte written after each show what the pseudo-terminal
// itself costs, which the download pays and the bare loop does not.
#include "cpu_sample.h"
#include "db/database.h"
#include "db/image.h"
#include "flash/file_system.h"
#include "link/com_port.h"
#include "link/stb_download.h"
#include "link/stb_packet.h"
#include "link/stb_upload.h"
#include "platform/pseudo_terminal.h"
#include "platform/serial_port.h"
#include "stb_sim_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr int kSatellites = 10;
constexpr int kTpsPerSat = 10;
constexpr int kServsPerTp = 10;
constexpr double kByteSeconds = 10.0 / 115200.0;
// The download waits 10 ms after the call and 100 ms before its end.
constexpr double kDownloadPauses = 0.110;

void buildDatabase(DbState& db)
{
    DB_ResetState(db);
    for (int s = 0; s < kSatellites; ++s) {
        SatRecord* sat = DB_CreateSat(db, "Satellite " + std::to_string(s));
        for (int t = 0; t < kTpsPerSat; ++t) {
            TpRecord* tp = DB_NewTp();
            tp->set_sat_id(sat->sat_id());
            tp->set_frequency(10700 + 20 * t + s);
            tp->set_symbol_rate(27500);
            DB_AppendTp(db, sat, tp);
            for (int v = 0; v < kServsPerTp; ++v) {
                ServRecord* serv = DB_NewServ();
                serv->set_prog_name("Service " + std::to_string(v));
                serv->set_vid(int16_t(0x100 + v));
                serv->set_sat_id(sat->sat_id());
                if (DB_AppendServ(tp->firstServ, serv) == 0)
                    tp->firstServ = serv;
                static_cast<void>(DB_AddServToTable(db, serv)); // far below the table's size
            }
        }
    }
}

bool writeImage(DbState& db, const std::string& path)
{
    std::vector<uint8_t> image(FS_IMAGE_SIZE, 0xFF);
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    const int result = DB_BuildImage(db, fs);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return result == 0;
}

// Bytes of all packets: the count, then every record.
size_t packetBytes()
{
    const int sats = kSatellites, tps = sats * kTpsPerSat, servs = tps * kServsPerTp;
    return (kCountWireSize + 3) + sats * (kSatWireSize + 3) + tps * (kTpWireSize + 3) + servs * (kServWireSize + 3);
}
size_t packetCount()
{
    return static_cast<size_t>(1 + kSatellites * (1 + kTpsPerSat * (1 + kServsPerTp)));
}

struct Run {
    double wall = 0;
    double cpuSeconds = 0;
    double cpuShare = 0;
    bool completed = false;
};

// Wall and processor time of the work, which runs on a thread of its own
// while the calling thread does `meanwhile`.
Run timed(const std::function<void()>& work, const std::function<void()>& meanwhile = {})
{
    Run run;
    const CpuSample from = cpuSample();
    std::thread thread(work);
    if (meanwhile)
        meanwhile();
    thread.join();
    const CpuSample to = cpuSample();
    run.wall = wallSeconds(from, to);
    run.cpuSeconds = to.cpuSeconds - from.cpuSeconds;
    run.cpuShare = cpuShare(from, to);
    return run;
}

// cancelAfterMs > 0: the user cancels that long after the start.
Run transfer(DbState& db, StbSimProcess& sim, const fs::path& dir, const std::vector<std::string>& args,
             int (*worker)(ComState&, DbState&), int cancelAfterMs = 0)
{
    ComState com;
    if (!sim.start(dir, args) || COM_Open(com, sim.link()) != 0)
        return {};
    bool completed = false;
    com.notify = [&completed](const StbNotice& n) {
        if (n.code == STB_NOTIFY_DONE)
            completed = true;
    };
    Run run = timed([&com, &db, worker] { (void)worker(com, db); },
                    [&com, cancelAfterMs] {
                        if (cancelAfterMs > 0) {
                            std::this_thread::sleep_for(std::chrono::milliseconds(cancelAfterMs));
                            COM_RequestAbort(com);
                        }
                    });
    run.completed = completed;
    if (cancelAfterMs > 0)
        sim.stop();
    else
        sim.wait();
    return run;
}

// The download's pacing alone: each sleep ends 1 ms after the last one
// ended, with the worker's precise sleeps.
Run bareDeadlineSleeps(size_t count)
{
    Run run = timed([count] {
        platform::preferPreciseSleeps();
        for (size_t i = 0; i < count; ++i)
            platform::sleepUntil(platform::deadlineAfterMs(1));
    });
    run.completed = true;
    return run;
}

// The same sleeps, each followed by a byte written to a pseudo-terminal that
// another process reads, as the download's bytes wake stb-sim: what the
// device itself adds to the processor time of each byte.
Run deadlineSleepsWithWrites(size_t count)
{
    platform::PseudoTerminal pty;
    platform::SerialPort port;
    if (!pty.create() || !port.open(pty.slavePath()))
        return {};
    const pid_t reader = ::fork();
    if (reader == 0) {
        pollfd p{pty.masterFd(), POLLIN, 0};
        uint8_t drained[256];
        while (::poll(&p, 1, -1) >= 0)
            static_cast<void>(::read(pty.masterFd(), drained, sizeof drained));
        ::_exit(0);
    }
    Run run = timed([count, &port] {
        platform::preferPreciseSleeps();
        for (size_t i = 0; i < count; ++i) {
            platform::sleepUntil(platform::deadlineAfterMs(1));
            port.write(uint8_t{0x55});
        }
    });
    run.completed = reader > 0;
    if (reader > 0) {
        ::kill(reader, SIGKILL);
        ::waitpid(reader, nullptr, 0);
    }
    return run;
}

const char* verdict(bool met)
{
    return met ? "ok" : "MISSED";
}

void reportTransfer(const char* what, const Run& run, double floor, double goal)
{
    const double ratio = run.wall / floor;
    std::printf("%-9s %s wall %.3f s, floor %.3f s, ratio %.3f (goal %.2f) %s; cpu %.3f s = %.2f %% of wall\n", what,
                run.completed ? "done" : "FAILED", run.wall, floor, ratio, goal, verdict(ratio <= goal), run.cpuSeconds,
                100 * run.cpuShare);
}

void reportIdle(const char* what, const Run& run)
{
    constexpr double kGoal = 0.005;
    std::printf("%s for %.1f s: cpu %.3f %% of wall (goal < %.1f %%) %s\n", what, run.wall, 100 * run.cpuShare,
                100 * kGoal, verdict(run.cpuShare < kGoal));
}

} // namespace

int main(int argc, char** argv)
{
    DbState db;
    // "download", "upload" or "idle" runs only that part.
    const std::string only = argc > 1 ? argv[1] : "";
    char pattern[] = "/tmp/zel-link-bench-XXXXXX";
    if (!::mkdtemp(pattern))
        return 1;
    const fs::path dir = pattern;
    const std::string image = (dir / "served.bin").string();
    buildDatabase(db);
    if (!writeImage(db, image)) {
        std::fprintf(stderr, "cannot build the image\n");
        return 1;
    }
    std::printf("database: %d satellites, %d TPs, %d services; %zu packets, %zu packet bytes\n", db.satCount,
                db.tpCount, db.servCount, packetCount(), packetBytes());

    StbSimProcess sim;
    Run download, upload;
    download.completed = upload.completed = true;
    // Download floor: 1 ms before each packet byte; the pauses after the call
    // and before the end; on the line the call, 'C' and 'E', and for each
    // packet its last byte and the box's answer to it.
    const double downloadFloor = static_cast<double>(packetBytes()) * 1e-3 + kDownloadPauses +
                                 static_cast<double>(3 + 2 * packetCount()) * kByteSeconds;
    if (only.empty() || only == "download") {
        download = transfer(db, sim, dir, {"--baud", "115200", "--once"}, STB_DownloadThread);
        reportTransfer("download", download, downloadFloor, 1.05);
        // What waking up costs on this machine now: the download's wall time
        // can come no closer to its floor than this loop's.
        const Run sleeps = bareDeadlineSleeps(packetBytes());
        const double ratio = download.cpuSeconds / sleeps.cpuSeconds;
        std::printf("          %zu bare 1 ms deadline sleeps: wall %.3f s (%.3f x floor), cpu %.3f s; download wall "
                    "%.3f x theirs, cpu %.2f x theirs (goal 1.20) %s\n",
                    packetBytes(), sleeps.wall, sleeps.wall / (static_cast<double>(packetBytes()) * 1e-3),
                    sleeps.cpuSeconds, download.wall / sleeps.wall, ratio, verdict(ratio <= 1.2));
        const Run written = deadlineSleepsWithWrites(packetBytes());
        std::printf(
            "          the same, each followed by a byte to a pseudo-terminal another process reads: cpu %.3f s "
            "(%.2f x the bare sleeps); download cpu %.2f x theirs\n",
            written.cpuSeconds, written.cpuSeconds / sleeps.cpuSeconds, download.cpuSeconds / written.cpuSeconds);
    }

    // Upload floor: every byte both sides send, at line speed.
    DB_ResetState(db);
    const double uploadFloor =
        static_cast<double>(packetBytes() + 2 /* 'C' 'E' */ + 1 + packetCount() /* 'R' 'N's */) * kByteSeconds;
    if (only.empty() || only == "upload") {
        upload = transfer(db, sim, dir, {"--baud", "115200", "--once", "--serve", image}, STB_UploadThread);
        reportTransfer("upload", upload, uploadFloor, 1.30);
    }

    if (only.empty() || only == "idle") {
        reportIdle("calling (no answer)",
                   transfer(db, sim, dir, {"--once", "--reply-delay", "600000"}, STB_UploadThread, 5000));
        reportIdle("silent (answered, then nothing)",
                   transfer(db, sim, dir, {"--once", "--silent-after", "0"}, STB_UploadThread, 5000));
    }

    DB_ResetState(db);
    fs::remove_all(dir);
    return download.completed && upload.completed ? 0 : 1;
}
