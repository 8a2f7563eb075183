#pragma once
// Freeing a TP chain with the services under each TP: lists, pools and
// undo steps that drop what they took out.
#include "db/record_chain.h"
#include "db/records.h"

namespace db {

// Frees a chain of TPs with the services under each; the head is null
// afterwards. Returns how many TPs went.
inline int freeTpChain(TpRecord*& head)
{
    return chain::freeAll(head, [](TpRecord* tp) { chain::freeAll(tp->firstServ); });
}

} // namespace db
