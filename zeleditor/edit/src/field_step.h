#pragma once
// The step of an edit of one record's fields: its stored bytes before and
// after.
#include "edit/edit_step.h"

#include <memory>

namespace edit {

// The field key of an edit whose steps never fold together.
constexpr int kNoFolding = -1;

template <typename Record>
class FieldStep final : public EditStep {
public:
    using Bytes = decltype(Record::stored);

    // `field` names the typed field (its offset) whose steps fold together.
    FieldStep(const EditResult& touched, Record* record, const Bytes& before, int field)
        : EditStep(touched), m_record(record), m_before(before), m_after(record->stored), m_field(field)
    {}

    bool absorb(const EditStep& later) override
    {
        const auto* next = dynamic_cast<const FieldStep*>(&later);
        if (m_field == kNoFolding || !next || next->m_record != m_record || next->m_field != m_field)
            return false;
        m_after = next->m_after;
        return true;
    }
    bool changesNothing() const override { return m_before == m_after; }

protected:
    void takeBack() override { write(m_before); }
    void makeAgain() override { write(m_after); }

private:
    // Only the bytes the edit changed: a save since may have renumbered
    // others (a service's TP id).
    void write(const Bytes& from)
    {
        for (size_t i = 0; i < from.size(); ++i)
            if (m_before[i] != m_after[i])
                m_record->stored[i] = from[i];
    }

    Record* m_record;
    Bytes m_before;
    Bytes m_after;
    int m_field;
};

// `result` of an edit that changed `record` from the bytes `before`, with its step.
template <typename Record>
EditResult withFieldStep(EditResult result, Record* record, const decltype(Record::stored)& before,
                         int field = kNoFolding)
{
    result.step = std::make_shared<FieldStep<Record>>(result, record, before, field);
    return result;
}

} // namespace edit
