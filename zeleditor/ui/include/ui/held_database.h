#pragma once
// A channel database set aside from the program-wide state, so the upload
// can install the received one while the views still point into the old
// records: they stay valid until the views have gone, then are freed here.
#include "db/database.h"

#include <memory>

namespace ui {

class HeldDatabase {
public:
    // Moves the program's database in here and leaves it empty.
    static HeldDatabase takeCurrent();

    HeldDatabase(HeldDatabase&&) noexcept = default;
    HeldDatabase& operator=(HeldDatabase&&) = delete;
    ~HeldDatabase();

    // Makes the held database the program's again; what is there now is freed.
    void restore();
    // Frees the held records; the program's database is left alone.
    void release();
    // What is held; valid until restore() or release().
    const DbState& state() const { return *m_state; }

private:
    HeldDatabase() = default;
    std::unique_ptr<DbState> m_state;
};

} // namespace ui
