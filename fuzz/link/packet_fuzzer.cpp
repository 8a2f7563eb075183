// Bytes from the line, as the upload receives them: packets through the real
// receive path, good ones decoded and kept, then installed and linked. The
// database must come out whole: every counter and the service table agree
// with what the lists reach.
#include "database_lists.h"
#include "db/database.h"
#include "fuzz_check.h"
#include "link/com_port.h"
#include "link/received_database.h"
#include "link/stb_packet.h"
#include "link/stb_upload.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

void checkDatabase(const DbState& db)
{
    checkDatabaseLists(db, {
                               .sat = [](const SatRecord& sat) { check(!sat.next || sat.next->prev == &sat); },
                               .tp = [](const TpRecord& tp) { check(!tp.next || tp.next->prev == &tp); },
                               .serv =
                                   [&db](const SatRecord&, const ServRecord& serv) {
                                       int seen = 0;
                                       for (int i = 0; i < db.servCount; ++i)
                                           seen += db.servTable[i] == &serv;
                                       check(seen == 1);
                                   },
                           });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A pipe holds the whole input, so nothing waits; its end reads as a lost line.
    if (size > 16384)
        return 0;
    int fds[2];
    if (::pipe(fds) != 0)
        return 0;
    if (::write(fds[1], data, size) != static_cast<ssize_t>(size)) {
        ::close(fds[0]);
        ::close(fds[1]);
        return 0;
    }
    ::close(fds[1]);
    ComState com;
    com.port.attach(fds[0]);
    com.transferRunning = 1;

    DbState db;
    StbReceivedDatabase received;
    received.allocate();
    uint8_t packet[300];
    for (;;) {
        std::memset(packet, 0, sizeof packet);
        const int result = STB_ReceivePacket(com, packet);
        if (result == STB_PACKET_ABORTED || result == STB_END)
            break;
        if (result == STB_PACKET_OK)
            received.take(packet);
    }
    received.install(db);
    const StbUnlinked unlinked = STB_LinkReceived(db);
    if (unlinked.tps < 0 || unlinked.servs < 0)
        __builtin_trap();
    checkDatabase(db);
    return 0;
}
