#pragma once
// The set-top box's side of the record-packet exchange, on a simulated line.
#include "box_database.h"
#include "sim_line.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

struct BoxOptions {
    std::string receivePath; // where a download is written; empty: kept in memory only
    uint32_t replyDelayMs = 0; // before answering a call with 'C'
    double rejectRate = 0; // chance of answering a good packet with 'r'
    int silentAfter = -1; // go silent after this many packets of a transfer
    bool noCount = false; // an upload without the count packet
    int strayAfter = -1; // in an upload, send strayByte before packet N (count packet is 0)
    int strayByte = 'E';
    int garbageAfter = -1; // in an upload, random bytes instead of packet N and after
    int replyWith = -1; // answer good download packets with this byte instead of 'N'
    bool once = false; // end after one completed transfer
    uint32_t seed = 1;
};

class StbBox {
public:
    StbBox(SimLine& line, const BoxOptions& options, std::vector<WirePacket> served,
           const platform::CancelSignal& stop);
    // Serves calls until stopped (or, with `once`, until a transfer completes).
    // Returns the number of completed transfers.
    int run();

private:
    bool upload();
    bool download();
    // Keeps a call byte that came in during another transfer for run() to
    // serve next; false for any other byte.
    bool takeCall(int byte);
    void sendGarbage();
    void answerCall();
    // The next byte within waitMs, or -1.
    int nextByte(uint32_t waitMs);
    // Reads the rest of a packet after its flag; false when it stops short.
    bool readPacket(uint8_t flag, WirePacket& packet);
    bool packetIsGood(const WirePacket& packet) const;
    bool silentNow(int packets) const;
    bool rejectAnyway();
    void log(const std::string& text) const;

    SimLine& m_line;
    BoxOptions m_options;
    std::vector<WirePacket> m_served;
    const platform::CancelSignal& m_stop;
    std::mt19937 m_random;
    ReceivedRecords m_received;
    int m_pendingCall = -1;
};
