/*
 * Builds the packets the simulated box serves on an upload and collects the records a download
 * sends. servedPackets loads an optional satellite file into a local database, renumbers it in
 * sending order, turns each record into a packet, and puts a count packet in front.
 * ReceivedRecords keeps a database of its own: take adds packets, finish installs and links them
 * and can save them, and summary reports the counts. The constructor runs clear, which must happen
 * before packets are taken.
 */
#include "box_database.h"

#include "db/database.h"
#include "db/image.h"
#include "db/image_file.h"
#include "db/safe_write.h"
#include "flash/file_system.h"
#include "link/stb_download.h"
#include "link/stb_packet.h"
#include "link/stb_upload.h"
#include "link/wire_records.h"

#include <cctype>
#include <fstream>

namespace {

WirePacket packetOf(uint8_t flag, const uint8_t* payload)
{
    // Sized for the largest packet, then shrunk to the length STB_BuildPacket returns.
    WirePacket packet(kMaxPacketSize);
    packet.resize(STB_BuildPacket(flag, payload, packet.data()));
    return packet;
}

bool loadImage(DbState& db, const std::string& path, std::vector<uint8_t>& image, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    // A file shorter than FS_IMAGE_SIZE fails the read and is rejected; a longer one is read only
    // up to that size.
    image.assign(FS_IMAGE_SIZE, 0xFF);
    if (!in || !in.read(reinterpret_cast<char*>(image.data()), FS_IMAGE_SIZE)) {
        error = "cannot read a satellite file from " + path;
        return false;
    }
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    const int result = DB_LoadImage(db, fs);
    if (result != 0) {
        error = path + ": bad file system (" + std::to_string(result) + ")";
        return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<WirePacket>> servedPackets(const std::string& imagePath, int serviceCopies,
                                                     std::string& error)
{
    DbState db;
    std::vector<uint8_t> image;
    if (!imagePath.empty() && !loadImage(db, imagePath, image, error))
        return std::nullopt;
    STB_RenumberForSending(db);
    // Slot 0 is held for the count packet, which is filled in once the number of record packets is
    // known.
    std::vector<WirePacket> packets(1);
    const bool all = STB_VisitSendingOrder(db, [&packets, serviceCopies](uint8_t flag, const uint8_t* wire) {
        // Service ('P') packets are repeated serviceCopies times, so 3 services with copies 2 give
        // 6 packets; every flag is lowered to the box's lower case.
        for (int copy = 0; copy < (flag == 'P' ? serviceCopies : 1); ++copy)
            packets.push_back(packetOf(static_cast<uint8_t>(std::tolower(flag)), wire));
        return true;
    });
    // The count leaves out the reserved slot and must fit in 16 bits: 65535 record packets can be
    // announced, 65536 fail. A false from the visit fails as well.
    if (!all || packets.size() - 1 > 0xFFFF) {
        error = "more records than a count packet can announce";
        return std::nullopt;
    }
    uint8_t count[kCountWireSize];
    STB_EncodeCount(static_cast<uint16_t>(packets.size() - 1), count);
    packets.front() = packetOf('t', count);
    return packets;
}

ReceivedRecords::ReceivedRecords()
{
    clear();
}

ReceivedRecords::~ReceivedRecords()
{
    m_records.discard();
}

void ReceivedRecords::clear()
{
    m_records.discard();
    // The old records are discarded before new ones are allocated and the database is reset, so
    // nothing from an earlier transfer remains.
    m_records.allocate();
    DB_ResetState(m_db);
}

bool ReceivedRecords::finish(const std::string& path, std::string& error)
{
    m_records.install(m_db);
    // Kept for summary, which names the TPs and services counted here as having no satellite.
    m_unlinked = STB_LinkReceived(m_db);
    // Installing and linking happen even without a path, so summary is correct in both cases.
    if (path.empty())
        return true;
    std::vector<uint8_t> image;
    const int result = db::buildImageCopy(m_db, image);
    if (result != 0) {
        error = "cannot build the image (" + std::to_string(result) + ")";
        return false;
    }
    platform::Message reason;
    if (db::writeFileSafely(path, image, &reason))
        return true;
    error = reason.english();
    return false;
}

std::string ReceivedRecords::summary() const
{
    const DbState& db = m_db;
    std::string text = std::to_string(db.satCount) + " satellites, " + std::to_string(db.tpCount) + " TPs, " +
                       std::to_string(db.servCount) + " services";
    if (m_unlinked.tps > 0 || m_unlinked.servs > 0)
        text += " (" + std::to_string(m_unlinked.tps) + " TPs and " + std::to_string(m_unlinked.servs) +
                " services of no satellite left out)";
    return text;
}
