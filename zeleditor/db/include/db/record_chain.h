#pragma once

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
