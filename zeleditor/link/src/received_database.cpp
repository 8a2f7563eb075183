/*
 * Collects the box's records before they replace anything: take decodes each packet into a new
 * record and appends it to its chain, and each service also goes into the table at its arrival
 * position. unlinkable and satNumberRepeats inspect the chains before install hands the chains and
 * the table to the database. discard, which the destructor also runs, frees what was not
 * installed.
 */
#include "link/received_database.h"

#include "link/com_port.h"
#include "link/wire_records.h"

#include <algorithm>
#include <new>
#include <unordered_set>
#include <vector>

bool StbReceivedDatabase::allocate()
{
    try {
        // Without the table, take counts services but keeps none of them.
        m_table = std::make_unique<ServRecord*[]>(kServiceTableSize);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void StbReceivedDatabase::take(const uint8_t* packet)
{
    // Flag at 0, L at 1, the payload from 2.
    const uint8_t* wire = packet + 2;
    // Setting bit 0x20 folds an upper-case letter to lower case: 'S' (0x53) becomes 's' (0x73).
    switch (packet[0] | 0x20) { // either case
    case 's': {
        SatRecord* sat = DB_NewSat();
        STB_DecodeSat(wire, *sat);
        m_sats.append(sat);
        break;
    }
    case 'h': {
        TpRecord* tp = DB_NewTp();
        STB_DecodeTp(wire, *tp);
        // TPs are numbered by arrival: the first is 0 and each one after is one more than the
        // last, so the third is 2.
        tp->tp_id = m_tps.tail ? static_cast<int16_t>(m_tps.tail->tp_id + 1) : 0;
        m_tps.append(tp);
        break;
    }
    case 'p': {
        if (!m_table || m_servs.count >= kServiceTableSize) {
            ++m_servsNotKept;
            break;
        }
        ServRecord* serv = DB_NewServ();
        STB_DecodeServ(wire, *serv);
        // The index is the count before the append, so table order is arrival order.
        m_table[static_cast<size_t>(m_servs.count)] = serv;
        m_servs.append(serv);
        break;
    }
    default: break;
    }
}

StbUnlinked StbReceivedDatabase::unlinkable() const
{
    std::unordered_set<int16_t> satNumbers;
    for (const SatRecord* sat = m_sats.head; sat; sat = sat->next)
        satNumbers.insert(sat->sat_id());
    StbUnlinked unlinked;
    std::vector<bool> tpLinks;
    for (const TpRecord* tp = m_tps.head; tp; tp = tp->next) {
        tpLinks.push_back(satNumbers.count(tp->sat_id()) != 0);
        unlinked.tps += tpLinks.back() ? 0 : 1;
    }
    for (const ServRecord* serv = m_servs.head; serv; serv = serv->next) {
        // The cast turns a negative tp_id into a large index that fails the bound check: -1
        // becomes 65535.
        const size_t position = static_cast<uint16_t>(serv->tp_id());
        // A service is unlinkable when its TP number is past the TPs that arrived or that TP names
        // no satellite that arrived.
        unlinked.servs += position < tpLinks.size() && tpLinks[position] ? 0 : 1;
    }
    return unlinked;
}

bool StbReceivedDatabase::satNumberRepeats() const
{
    std::unordered_set<int16_t> satNumbers;
    for (const SatRecord* sat = m_sats.head; sat; sat = sat->next)
        if (!satNumbers.insert(sat->sat_id()).second)
            return true;
    return false;
}

void StbReceivedDatabase::install(DbState& db)
{
    // The database's own records are freed before the received ones take their place.
    DB_FreeAll(db);
    // The line carries no group names: the box's list shows the defaults.
    db.favListAsLoaded.reset();
    DB_SetDefaultFavNames(db, true);
    db.satCount = m_sats.count;
    db.tpCount = m_tps.count;
    db.servCount = m_servs.count;
    if (m_table)
        std::copy(m_table.get(), m_table.get() + m_servs.count, db.servTable.begin());
    db.satList = m_sats.release();
    db.tpPool = m_tps.release();
    db.servPool = m_servs.release();
    m_table.reset();
}

void StbReceivedDatabase::discard()
{
    m_sats.freeAll();
    m_tps.freeAll();
    m_servs.freeAll();
    m_table.reset();
    // The count of services not kept starts again from zero.
    m_servsNotKept = 0;
}
