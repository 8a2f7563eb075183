#pragma once
// The one place that links records into and out of a doubly linked chain
// (prev/next, a null-terminated head): satellites, TPs, services, the pools
// and the chains a transfer builds all go through it. A record belongs to
// one chain at a time; the functions trust the caller on that.

namespace db::chain {

// Returns the last record of the chain; null for an empty chain.
template <typename Record>
Record* last(Record* head)
{
    if (!head)
        return nullptr;
    while (head->next)
        head = head->next;
    return head;
}

// Appends after the tail the caller keeps (null for an empty chain), in O(1);
// the tail is the record afterwards.
template <typename Record>
void append(Record*& head, Record*& tail, Record* record)
{
    record->next = nullptr;
    record->prev = tail;
    if (tail)
        tail->next = record;
    else
        head = record;
    tail = record;
}

// Appends at the end, walking there. Returns the record's position: how many
// records were in the chain before.
template <typename Record>
int append(Record*& head, Record* record)
{
    int position = 0;
    Record* tail = nullptr;
    for (Record* r = head; r; r = r->next, ++position)
        tail = r;
    append(head, tail, record);
    return position;
}

// Links the record in front of `at`, a record of the chain.
template <typename Record>
void insertBefore(Record*& head, Record* at, Record* record)
{
    record->prev = at->prev;
    record->next = at;
    if (at->prev)
        at->prev->next = record;
    else
        head = record;
    at->prev = record;
}

// Links the record in after `prev`, a record of the chain, or first when
// `prev` is null: where an unlinked record stood, given its old neighbour.
template <typename Record>
void linkAfter(Record*& head, Record* prev, Record* record)
{
    record->prev = prev;
    record->next = prev ? prev->next : head;
    (prev ? prev->next : head) = record;
    if (record->next)
        record->next->prev = record;
}

// Takes the record out of the chain; it is left unlinked (prev and next null).
template <typename Record>
void unlink(Record*& head, Record* record)
{
    if (record->prev)
        record->prev->next = record->next;
    else
        head = record->next;
    if (record->next)
        record->next->prev = record->prev;
    record->prev = nullptr;
    record->next = nullptr;
}

// Deletes every record, calling beforeDelete(record) first (to free what the
// record owns). The head is null afterwards. Returns how many records went.
template <typename Record, typename BeforeDelete>
int freeAll(Record*& head, BeforeDelete beforeDelete)
{
    int freed = 0;
    for (Record* r = head; r; ++freed) {
        Record* next = r->next;
        beforeDelete(r);
        // The chain owns its records: this is where a list lets one go.
        delete r; // NOLINT(cppcoreguidelines-owning-memory)
        r = next;
    }
    head = nullptr;
    return freed;
}

template <typename Record>
int freeAll(Record*& head)
{
    return freeAll(head, [](Record*) {});
}

} // namespace db::chain

// The tail append under the name the transfer code uses.
template <typename Record>
void appendLinked(Record*& head, Record*& tail, Record* record)
{
    db::chain::append(head, tail, record);
}

// A chain of records with its tail and count, for the lists a transfer builds
// up one record at a time.
template <typename Record>
struct RecordChain {
    Record* head = nullptr;
    Record* tail = nullptr;
    int count = 0;

    void append(Record* record)
    {
        db::chain::append(head, tail, record);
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
        db::chain::freeAll(head);
        *this = {};
    }
};
