#pragma once
// Doubly linked chains of records (prev/next): appending, taking out and
// putting back, and freeing.
#include "db/records.h"

// Appends a record to a doubly linked chain (prev/next) in O(1), with a tail
// the caller keeps.
template <typename Record>
void appendLinked(Record*& head, Record*& tail, Record* record)
{
    record->next = nullptr;
    record->prev = tail;
    if (tail)
        tail->next = record;
    else
        head = record;
    tail = record;
}

// Takes a record out of the chain that starts at `head`; its own links stay.
template <typename Record>
void unlinkRecord(Record*& head, Record* record)
{
    if (record->prev)
        record->prev->next = record->next;
    else
        head = record->next;
    if (record->next)
        record->next->prev = record->prev;
}

// Links a record in after `prev`, or first when `prev` is null.
template <typename Record>
void linkRecordAfter(Record*& head, Record* prev, Record* record)
{
    record->prev = prev;
    record->next = prev ? prev->next : head;
    (prev ? prev->next : head) = record;
    if (record->next)
        record->next->prev = record;
}

namespace db {

// Frees a chain of services linked by next.
inline void freeServChain(ServRecord* serv)
{
    while (serv) {
        ServRecord* next = serv->next;
        delete serv;
        serv = next;
    }
}

// Frees a chain of TPs with the services under each; returns how many TPs went.
inline int freeTpChain(TpRecord* tp)
{
    int freed = 0;
    while (tp) {
        freeServChain(tp->firstServ);
        TpRecord* next = tp->next;
        delete tp;
        tp = next;
        ++freed;
    }
    return freed;
}

} // namespace db

// A chain of records with its tail and count, for the lists a transfer builds
// up one record at a time.
template <typename Record>
struct RecordChain {
    Record* head = nullptr;
    Record* tail = nullptr;
    int count = 0;

    void append(Record* record)
    {
        appendLinked(head, tail, record);
        ++count;
    }
    // Hands the records over; the chain is empty afterwards.
    Record* release()
    {
        Record* first = head;
        *this = {};
        return first;
    }
    void freeAll()
    {
        for (Record* r = head; r;) {
            Record* next = r->next;
            delete r;
            r = next;
        }
        *this = {};
    }
};
