#include "ui/held_database.h"

#include <utility>

namespace ui {
namespace {

// The lists, counters, table and pools; the favourite groups stay put.
void swapLists(DbState& a, DbState& b)
{
    std::swap(a.satList, b.satList);
    std::swap(a.satCount, b.satCount);
    std::swap(a.tpCount, b.tpCount);
    std::swap(a.servTable, b.servTable);
    std::swap(a.servCount, b.servCount);
    std::swap(a.tpPool, b.tpPool);
    std::swap(a.servPool, b.servPool);
}

} // namespace

HeldDatabase HeldDatabase::takeCurrent()
{
    HeldDatabase held;
    held.m_state = std::make_unique<DbState>();
    swapLists(*held.m_state, dbState());
    return held;
}

HeldDatabase::~HeldDatabase()
{
    release();
}

void HeldDatabase::restore()
{
    if (!m_state)
        return;
    DB_FreeAll();
    swapLists(*m_state, dbState());
    m_state.reset();
}

void HeldDatabase::release()
{
    if (!m_state)
        return;
    // DB_FreeAll works on the program's state: lend it the held lists.
    swapLists(*m_state, dbState());
    DB_FreeAll();
    swapLists(*m_state, dbState());
    m_state.reset();
}

} // namespace ui
