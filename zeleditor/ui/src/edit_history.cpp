#include "ui/edit_history.h"

#include "edit/edit_step.h"

#include <QAction>
#include <QUndoStack>

#include <utility>
#include <vector>

namespace ui {
namespace {

// The id of steps that may fold together (a typed field); each step decides.
constexpr int kFoldingId = 1;

QString stepName(edit::Change change)
{
    using edit::Change;
    switch (change) {
    case Change::None: break;
    case Change::SatelliteAdded: return EditHistory::tr("Add Satellite");
    case Change::SatelliteRenamed: return EditHistory::tr("Rename Satellite");
    case Change::SatelliteDeleted: return EditHistory::tr("Delete Satellite");
    case Change::SatellitePosition: return EditHistory::tr("Satellite Position");
    case Change::SatelliteLnb: return EditHistory::tr("LNB Setting");
    case Change::SatelliteSwitch: return EditHistory::tr("Switch Setting");
    case Change::TpAdded: return EditHistory::tr("Add Transponder");
    case Change::TpEdited: return EditHistory::tr("Edit Transponder");
    case Change::TpDeleted: return EditHistory::tr("Delete Transponder");
    case Change::ServiceDeleted: return EditHistory::tr("Delete Service");
    case Change::ServiceRenamed: return EditHistory::tr("Rename Service");
    case Change::ServiceFlag: return EditHistory::tr("Service Flag");
    case Change::ServiceNumber: return EditHistory::tr("Service Number");
    case Change::ServiceMoved: return EditHistory::tr("Move Service");
    case Change::ServicesSorted: return EditHistory::tr("Sort Services");
    case Change::ServicesDeleted: return EditHistory::tr("Delete Services");
    case Change::ServicesOrdered: return EditHistory::tr("Apply Order");
    }
    return QString();
}

} // namespace

// One step of the stack: the steps of one edit, or of a group, in the order
// they were made. It is pushed after its edits were made, so the push's redo
// has nothing to do.
class EditCommand final : public QUndoCommand {
public:
    EditCommand(EditHistory& history, const QString& text) : QUndoCommand(text), m_history(history) {}

    void add(std::shared_ptr<edit::EditStep> step) { m_steps.push_back(std::move(step)); }
    size_t size() const { return m_steps.size(); }

    void undo() override
    {
        for (size_t i = m_steps.size() - 1; i > 0; --i)
            m_steps[i]->undo();
        m_history.replayedStep(m_steps.front()->undo());
    }
    void redo() override
    {
        if (m_fresh) {
            m_fresh = false;
            return;
        }
        m_history.replayedStep(m_steps.front()->redo());
        for (size_t i = 1; i < m_steps.size(); ++i)
            m_steps[i]->redo();
    }
    int id() const override { return m_steps.size() == 1 ? kFoldingId : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* later = static_cast<const EditCommand*>(other);
        if (later->m_steps.size() != 1 || !m_steps.front()->absorb(*later->m_steps.front()))
            return false;
        // Typed back to where it started: the step goes.
        setObsolete(m_steps.front()->changesNothing());
        return true;
    }

private:
    EditHistory& m_history;
    std::vector<std::shared_ptr<edit::EditStep>> m_steps;
    bool m_fresh = true;
};

EditHistory::EditHistory(QObject* parent) : QObject(parent), m_stack(new QUndoStack(this))
{
    // Views follow once the stack is through, never from inside its undo.
    connect(m_stack, &QUndoStack::indexChanged, this, &EditHistory::announceReplay);
}

EditHistory::~EditHistory() = default;

void EditHistory::record(const edit::EditResult& result, const QString& text)
{
    if (!result.step)
        return;
    if (m_group) {
        m_group->add(result.step);
        if (m_group->size() == 1) {
            m_group->setText(text.isEmpty() ? stepName(result.change) : text);
            m_groupFirst = result;
        }
        return;
    }
    auto command = std::make_unique<EditCommand>(*this, text.isEmpty() ? stepName(result.change) : text);
    command->add(result.step);
    m_stack->push(command.release());
    emit changed(result);
}

EditHistory::Group::Group(EditHistory& history, const QString& text) : m_history(history)
{
    history.m_group = std::make_unique<EditCommand>(history, QString());
    history.m_groupText = text;
}

EditHistory::Group::~Group()
{
    std::unique_ptr<EditCommand> group = std::move(m_history.m_group);
    if (!group || group->size() == 0)
        return;
    if (group->size() > 1)
        group->setText(m_history.m_groupText);
    m_history.m_stack->push(group.release());
    emit m_history.changed(std::exchange(m_history.m_groupFirst, {}));
}

QAction* EditHistory::createUndoAction(QObject* parent) const
{
    QAction* action = m_stack->createUndoAction(parent, tr("&Undo"));
    disconnect(action, &QAction::triggered, m_stack, &QUndoStack::undo);
    return action;
}

QAction* EditHistory::createRedoAction(QObject* parent) const
{
    QAction* action = m_stack->createRedoAction(parent, tr("&Redo"));
    disconnect(action, &QAction::triggered, m_stack, &QUndoStack::redo);
    return action;
}

void EditHistory::undo()
{
    m_stack->undo();
}

void EditHistory::redo()
{
    m_stack->redo();
}

bool EditHistory::canUndo() const
{
    return m_stack->canUndo();
}

int EditHistory::count() const
{
    return m_stack->count();
}

void EditHistory::restart(bool asSaved)
{
    m_stack->clear();
    // An empty stack keeps its clean state through clear(): after an import
    // the next file would count as changed for ever.
    if (asSaved)
        m_stack->setClean();
    else
        m_stack->resetClean();
}

void EditHistory::markSaved()
{
    m_stack->setClean();
}

bool EditHistory::atSavedState() const
{
    return m_stack->isClean();
}

void EditHistory::replayedStep(const edit::EditResult& touched)
{
    m_replayed = touched;
    m_replayPending = true;
}

void EditHistory::announceReplay()
{
    if (!m_replayPending)
        return;
    m_replayPending = false;
    const edit::EditResult touched = std::exchange(m_replayed, {});
    emit replayed(touched);
    emit changed(touched);
}

} // namespace ui
