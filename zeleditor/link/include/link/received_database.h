#pragma once
// Records as they arrive from the line: satellites in a list, TPs and
// services in pools, services also in a table of their own, until the end
// byte installs them as the database.
#include <memory>

#include "db/database.h"
#include "db/record_chain.h"
#include "link/stb_upload.h"

class StbReceivedDatabase {
public:
    StbReceivedDatabase() = default;
    ~StbReceivedDatabase() { discard(); }
    StbReceivedDatabase(const StbReceivedDatabase&) = delete;
    StbReceivedDatabase& operator=(const StbReceivedDatabase&) = delete;

    // The service table; false when memory is short.
    bool allocate();
    // A checked packet of either flag case: 's', 'h' or 'p' keep a record,
    // anything else is ignored. Services beyond the table's room are counted
    // but not kept.
    void take(const uint8_t* packet);
    // Satellites, TPs and services taken, kept or not.
    int recordCount() const { return m_sats.count + m_tps.count + m_servs.count + m_servsNotKept; }
    int servicesNotKept() const { return m_servsNotKept; }
    // What STB_LinkReceived would leave out: TPs naming no satellite that
    // arrived, services naming no TP that arrived or one of those TPs.
    StbUnlinked unlinkable() const;
    // Two satellites with one number: the TPs of the second would go to the first.
    bool satNumberRepeats() const;
    // The received records replace those of db (which are freed), waiting in
    // its pools for STB_LinkReceived; the favourite groups get their
    // default names.
    void install(DbState& db);
    void discard();

private:
    RecordChain<SatRecord> m_sats;
    RecordChain<TpRecord> m_tps;
    RecordChain<ServRecord> m_servs;
    std::unique_ptr<ServRecord*[]> m_table;
    int m_servsNotKept = 0;
};
