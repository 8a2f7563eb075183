/*
 * Receives the box's database packet by packet, accepting each good packet and asking again after
 * a bad checksum or a short wait. The editor's database is replaced only when the end byte arrives
 * after exactly the announced number of records and those records link together. Records collect
 * in a StbReceivedDatabase until checkComplete passes. install then places them in the database
 * pools, and STB_LinkReceived hangs each service on its TP and each TP on its satellite, freeing
 * whatever it cannot place. Every failing or stopped path discards what arrived without calling
 * install.
 */
#include "link/stb_upload.h"

#include "db/database.h"
#include "db/record_chain.h"
#include "link/com_port.h"
#include "link/received_database.h"
#include "link/stb_packet.h"
#include "link/wire_records.h"
#include "platform/trace.h"
#include "platform/wait_limit.h"
#include "transfer_start.h"

#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// A length byte is at most 255, so STB_Receive copies at most 257 bytes into this buffer.
constexpr size_t kPacketBufferSize = 300;

// Asks the box to send the last packet again. Purging first drops whatever is left of the damaged
// packet, so the repeat is read from its start.
void askAgain(ComState& com)
{
    COM_Trace("---Check Sum Error!--");
    com.port.purge(true, false);
    com.port.purge(false, true);
    // After a Cancel the wait that follows ends the upload.
    if (COM_Sleep(com, 1) == 0)
        COM_WriteByte(com, STB_REJECT);
}

// Unlinked records go back to the pools, whose freeing takes them out of the
// service table and the counters.
void freeUnlinked(DbState& db, RecordChain<TpRecord>& tps, RecordChain<ServRecord>& servs)
{
    // Services of unlinked TPs join the service chain, and each TP lets go of them. This way every
    // service is freed once through its pool, and none stays reachable from a freed TP.
    for (TpRecord* tp = tps.head; tp; tp = tp->next) {
        for (ServRecord* serv = tp->firstServ; serv;) {
            ServRecord* next = serv->next;
            servs.append(serv);
            serv = next;
        }
        tp->firstServ = nullptr;
    }
    db.servPool = servs.release();
    db.tpPool = tps.release();
    DB_FreeServPool(db);
    DB_FreeTpPool(db);
}

// Why the records that arrived must not replace the database; empty when
// they are what the box announced.
platform::Message checkComplete(const StbReceivedDatabase& received, std::optional<uint16_t> announced)
{
    // The checks run in a fixed order: no count, wrong count, too many services, unlinked records,
    // then a repeated satellite number. The first that fails supplies the message.
    if (!announced)
        return {QT_TRANSLATE_NOOP(
            "CoreMessage",
            "The box ended the upload without announcing how many records it sends. Nothing was changed; "
            "start the upload again.")};
    if (received.recordCount() != *announced)
        return {QT_TRANSLATE_NOOP(
                    "CoreMessage",
                    "The box ended the upload after %1 of the %2 records it announced. Nothing was changed; start "
                    "the upload again."),
                {std::to_string(received.recordCount()), std::to_string(*announced)}};
    // The sent total is reported as the table size plus the services left out, so a table of N
    // with 3 left out reads N+3.
    if (received.servicesNotKept() > 0)
        return {QT_TRANSLATE_NOOP("CoreMessage",
                                  "The box sent %1 services; the editor holds at most %2. Nothing was changed."),
                {std::to_string(kServiceTableSize + received.servicesNotKept()), std::to_string(kServiceTableSize)}};
    // The box sends its records linked; ones that are not came damaged
    // through a checksum that a line error can fool.
    if (const StbUnlinked unlinked = received.unlinkable(); unlinked.tps > 0 || unlinked.servs > 0)
        return {QT_TRANSLATE_NOOP(
                    "CoreMessage",
                    "The box sent %1 TPs and %2 services that belong to no satellite it sent: the records may have "
                    "been damaged on the line. Nothing was changed; start the upload again."),
                {std::to_string(unlinked.tps), std::to_string(unlinked.servs)}};
    if (received.satNumberRepeats())
        return {QT_TRANSLATE_NOOP(
            "CoreMessage", "The box sent two satellites with the same number: the records may have been damaged on the "
                           "line. Nothing was changed; start the upload again.")};
    return {};
}

// Inserts the device, the limit in seconds and the records received. The announced total is added
// as %4 only when a count packet came.
platform::Message silentBoxText(const ComState& com, uint16_t records, std::optional<uint16_t> announced)
{
    std::vector<std::string> inserts{com.deviceName, platform::secondsText(com.silenceLimitMs),
                                     std::to_string(records)};
    if (!announced)
        return {QT_TRANSLATE_NOOP(
                    "CoreMessage",
                    "The box on %1 has sent nothing for %2 s, after %3 records. Nothing was changed; start the "
                    "upload again."),
                std::move(inserts)};
    inserts.push_back(std::to_string(*announced));
    return {QT_TRANSLATE_NOOP(
                "CoreMessage",
                "The box on %1 has sent nothing for %2 s, after %3 of the %4 records it announced. Nothing was "
                "changed; start the upload again."),
            std::move(inserts)};
}

} // namespace

// Returns 2 when memory for the records cannot be had and 1 when the call fails. Every other end
// returns -1, success included.
int STB_UploadThread(ComState& com, DbState& db)
{
    platform::preferPreciseSleeps();
    COM_Trace("\r\nCHANNEL_STRUCT == %d\r\n\r\n", static_cast<int>(kTpWireSize));
    COM_Trace("\r\nSAT_STRUCT == %d\r\n\r\n", static_cast<int>(kSatWireSize));
    StbReceivedDatabase received;
    if (!received.allocate()) {
        if (com.prompt)
            com.prompt->tell({QT_TRANSLATE_NOOP("CoreMessage", "Insufficient memory !")},
                             platform::PromptIcon::Warning);
        COM_Finish(com, 1, abortByUser());
        return 2;
    }
    // The total is unknown until the count packet arrives, so the progress range starts at 0 and
    // is set again from the count.
    STB_AnnounceStart(com, 0);
    if (!STB_Call(com, STB_CALL_UPLOAD))
        return 1;

    uint8_t packet[kPacketBufferSize];
    uint16_t records = 0;
    std::optional<uint16_t> announced;
    while (COM_Running(com)) {
        // Zeroing keeps bytes of a longer earlier packet from showing past the end of a shorter
        // one.
        std::memset(packet, 0, sizeof packet);
        switch (STB_Receive(com, packet).outcome) {
        case StbReceipt::Outcome::Packet:
            if (packet[0] == 't') {
                const uint16_t count = STB_DecodeCount(packet + 2);
                // A count packet sent again after a lost answer says the same.
                if (!announced)
                    announced = count;
                COM_Notify(com, STB_NOTIFY_PROGRESS, count, kStbProgressRange);
                COM_Notify(com, STB_NOTIFY_PROGRESS, 0);
            }
            // The count packet also goes through take and is accepted like any record.
            received.take(packet);
            COM_DrainInput(com);
            // The count announces the records after it: the progress counts those alone.
            if (packet[0] != 't')
                COM_Notify(com, STB_NOTIFY_PROGRESS, ++records);
            COM_WriteByte(com, STB_ACCEPT);
            break;
        // A timeout within the silence limit is answered with a request to repeat. Only silence
        // for the whole limit ends the upload.
        case StbReceipt::Outcome::Timeout:
            if (COM_SilenceLimitReached(com)) {
                received.discard();
                COM_FinishFailed(com, silentBoxText(com, records, announced));
                return -1;
            }
            askAgain(com);
            break;
        case StbReceipt::Outcome::BadSum: askAgain(com); break;
        // A byte that is neither a packet flag nor the end byte gets a reject, without the purge
        // and pause that askAgain adds.
        case StbReceipt::Outcome::Answer: COM_WriteByte(com, STB_REJECT); break;
        case StbReceipt::Outcome::End: {
            // An end byte can be noise: only the announced count of records ends the upload.
            if (const platform::Message failure = checkComplete(received, announced); !failure.empty()) {
                received.discard();
                COM_FinishFailed(com, failure);
                return -1;
            }
            // install runs only after checkComplete passes, so a rejected upload never touches db.
            received.install(db);
            // Checked above: everything links.
            if (const StbUnlinked left = STB_LinkReceived(db); left.tps + left.servs > 0)
                COM_Trace("%d TPs and %d services left out\n", left.tps, left.servs);
            STB_TraceDatabase(db);
            COM_Finish(com, 0, {QT_TRANSLATE_NOOP("CoreMessage", "\r\nReceive data successful!")});
            COM_Notify(com, STB_NOTIFY_DONE, 0);
            return -1;
        }
        // A stopped or failed read falls through to the loop test, which ends the loop once the
        // transfer is no longer running.
        case StbReceipt::Outcome::Aborted: break;
        }
    }
    received.discard();
    COM_FinishAborted(com);
    return -1;
}

StbUnlinked STB_LinkReceived(DbState& db)
{
    // TPs are indexed by arrival order. A service's TP number is a position in this list, the same
    // global numbering STB_RenumberForSending gives.
    std::vector<TpRecord*> tpsByPosition;
    for (TpRecord* tp = db.tpPool; tp; tp = tp->next)
        tpsByPosition.push_back(tp);

    RecordChain<ServRecord> unlinkedServs;
    for (ServRecord* serv = db.servPool; serv;) {
        ServRecord* next = serv->next;
        // The line carries the position as 16 bits, unsigned.
        const size_t position = static_cast<uint16_t>(serv->tp_id());
        if (position < tpsByPosition.size()) {
            TpRecord* tp = tpsByPosition[position];
            if (DB_AppendServ(tp->firstServ, serv) == 0)
                tp->firstServ = serv;
            // The service copies its satellite number from the TP, and the TP takes its position
            // as its number.
            serv->set_sat_id(tp->sat_id());
            tp->tp_id = static_cast<int16_t>(position);
        } else {
            unlinkedServs.append(serv);
        }
        serv = next;
    }
    db.servPool = nullptr;

    std::unordered_map<int16_t, SatRecord*> satsByNumber;
    std::unordered_map<SatRecord*, TpRecord*> lastTpOf;
    for (SatRecord* sat = db.satList; sat; sat = sat->next)
        satsByNumber.emplace(sat->sat_id(), sat); // the first of a number owns its TPs
    RecordChain<TpRecord> unlinkedTps;
    // A TP whose satellite number matches no satellite is left out, together with the services
    // just hung on it.
    for (TpRecord* tp = db.tpPool; tp;) {
        TpRecord* next = tp->next;
        const auto owner = satsByNumber.find(tp->sat_id());
        if (owner == satsByNumber.end()) {
            unlinkedTps.append(tp);
        } else {
            // In arrival order, like the load: the box's list may hold TPs
            // of equal frequency and polarisation, and shows them all.
            TpRecord*& last = lastTpOf[owner->second];
            appendLinked(owner->second->firstTp, last, tp);
        }
        tp = next;
    }
    db.tpPool = nullptr;
    // The unlinked service count adds the services with no TP to those hanging on TPs that have no
    // satellite.
    StbUnlinked unlinked{unlinkedTps.count, unlinkedServs.count};
    for (TpRecord* tp = unlinkedTps.head; tp; tp = tp->next)
        for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
            ++unlinked.servs;
    freeUnlinked(db, unlinkedTps, unlinkedServs);
    return unlinked;
}

void STB_TraceDatabase(const DbState& db)
{
    if (!platform::traceEnabled())
        return;
    // Each trace line is cut at 500 characters, and nothing is formatted when tracing is off.
    constexpr size_t kLine = 500;
    for (const SatRecord* sat = db.satList; sat; sat = sat->next) {
        platform::tracefLimited(kLine, "-------{{%d}} --- %s\r\n", sat->sat_id(), sat->name().c_str());
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next) {
            platform::tracefLimited(kLine, "[[%d, %d, %d]]\r\n", tp->sat_id(), tp->frequency(), tp->symbol_rate());
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                platform::tracefLimited(kLine, "****((%d)) %s\r\n", serv->tp_id(), serv->prog_name().c_str());
        }
    }
}
