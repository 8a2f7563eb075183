#pragma once
// The program's database set aside for one scope, so a second one can be
// loaded into the program's state and read; that one is freed and the
// first comes back, records and load report alike, when the scope ends.
#include <memory>

#include "db/database.h"

namespace db {

class DatabaseAside {
public:
    DatabaseAside();
    ~DatabaseAside();
    DatabaseAside(const DatabaseAside&) = delete;
    DatabaseAside& operator=(const DatabaseAside&) = delete;

private:
    std::unique_ptr<DbState> m_held; // heap-held: the service table alone is 56 KB
};

} // namespace db
