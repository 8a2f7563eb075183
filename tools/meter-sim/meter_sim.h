#pragma once
#include "sim_line.h"
#include "tarnix/xmodem.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The signal finder's boot loader as the updater sees it: woken by ESC, it
// asks for the image ('C' or NAK), takes it by XMODEM, "writes its flash" and
// reports in a text line.
struct MeterOptions {
    tarnix::BlockForm form = tarnix::BlockForm::Crc1024;
    std::string outPath; // received data (with fill) is written here
    uint32_t flashDelayMs = 2000;
    enum class Report { Done, Abort, Prompt, None } report = Report::Done;
    uint32_t nakFirst = 0; // NAK this many good blocks first
    int canAfter = -1; // answer CAN CAN after this many blocks (-1: never)
    double corruptRate = 0; // chance that an answer goes out with one bit flipped
    bool silent = false; // wakes up but never answers
    int silentAfter = -1; // stops answering after this many accepted blocks (-1: never)
    uint32_t seed = 1;
};

class MeterSim {
public:
    MeterSim(SimLine& line, const MeterOptions& options, const platform::CancelSignal& stop);
    // Serves updates one after the other until stop is set or the line fails.
    void run();
    // Every byte the sender put on the line so far.
    uint64_t bytesHeard() const { return m_bytesHeard; }

private:
    enum class Session { Finished, Cancelled, Refused, Abandoned, Lost };

    // The line's reads, counting what they bring.
    int read(uint8_t* buffer, size_t n, uint32_t intervalMs);
    platform::ReadResult readByte(int waitMs);

    bool awaitWakeUp();
    // Hears the line without a word until stopped or the line fails.
    void stayQuiet();
    Session receiveImage();
    bool receiveBlock(uint8_t header, uint8_t& expected, uint32_t& accepted);
    void answer(uint8_t byte);
    void sendInvite();
    void report();
    bool writeOut() const;

    SimLine& m_line;
    MeterOptions m_options;
    const platform::CancelSignal& m_stop;
    std::mt19937 m_random;
    uint32_t m_naksLeft = 0;
    std::vector<uint8_t> m_received;
    uint64_t m_bytesHeard = 0;
};
