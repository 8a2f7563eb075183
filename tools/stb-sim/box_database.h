#pragma once
// The box's own database: what it serves on an upload and what it keeps from
// a download. It lives in this process's channel database.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/database.h"
#include "link/received_database.h"
#include "link/stb_upload.h"

using WirePacket = std::vector<uint8_t>;

// The count packet, then every satellite, TP and service packet with the
// box's lower-case flags, numbered as the box numbers them; each service
// `serviceCopies` times (a box holding more than a satellite file can). No
// path: an empty database. Nothing when the satellite file does not load.
std::optional<std::vector<WirePacket>> servedPackets(const std::string& imagePath, int serviceCopies,
                                                     std::string& error);

class ReceivedRecords {
public:
    ReceivedRecords();
    ~ReceivedRecords();
    void clear();
    // A checked 'S', 'H' or 'P' packet; other flags are ignored.
    void take(const uint8_t* packet) { m_records.take(packet); }
    // Links the records as the box does and, given a path, writes them as a
    // satellite file.
    bool finish(const std::string& path, std::string& error);
    std::string summary() const;

private:
    DbState m_db;
    StbReceivedDatabase m_records;
    StbUnlinked m_unlinked;
};
