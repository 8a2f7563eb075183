// Bytes from the line, as the upload receives them: packets through the real
// receive path, good ones decoded and kept, then installed and linked. The
// database must come out whole: every counter and the service table agree
// with what the lists reach.
#include "db/database.h"
#include "link/com_port.h"
#include "link/received_database.h"
#include "link/stb_packet.h"
#include "link/stb_upload.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void checkDatabase()
{
    const DbState& db = dbState();
    int sats = 0, tps = 0, servs = 0;
    for (SatRecord* sat = db.satList; sat; sat = sat->next, ++sats) {
        check(!sat->next || sat->next->prev == sat);
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next, ++tps) {
            check(!tp->next || tp->next->prev == tp);
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next, ++servs) {
                int seen = 0;
                for (int i = 0; i < db.servCount; ++i)
                    seen += db.servTable[i] == serv;
                check(seen == 1);
            }
        }
    }
    check(db.satCount == sats && db.tpCount == tps && db.servCount == servs);
    check(!db.tpPool && !db.servPool);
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
    comState().port.attach(fds[0]);
    comState().transferRunning = 1;

    StbReceivedDatabase received;
    received.allocate();
    uint8_t packet[300];
    for (;;) {
        std::memset(packet, 0, sizeof packet);
        const int result = STB_ReceivePacket(packet);
        if (result == STB_PACKET_ABORTED || result == STB_END)
            break;
        if (result == STB_PACKET_OK)
            received.take(packet);
    }
    received.install();
    STB_LinkReceived();
    checkDatabase();
    DB_ResetState();
    COM_ResetState();
    return 0;
}
