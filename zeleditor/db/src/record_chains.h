#pragma once
#include "db/records.h"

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
