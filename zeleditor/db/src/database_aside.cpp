/*
 * Moves the state returned by dbState() aside into a held copy while alive; destruction calls
 * DB_ResetState and swaps it back.
 */
#include "db/database_aside.h"

#include <utility>

namespace db {

DatabaseAside::DatabaseAside() : m_held(std::make_unique<DbState>())
{
    std::swap(*m_held, dbState());
}

DatabaseAside::~DatabaseAside()
{
    DB_ResetState();
    std::swap(*m_held, dbState());
}

} // namespace db
