/*
 * Connects the document history to Qt. EditHistory forwards record, undo and redo to doc::History
 * and re-emits its change notices as the changed signal. It also keeps the Undo and Redo actions'
 * texts and enabled states current through the history's state listener. A Group calls beginGroup
 * when built and endGroup when destroyed, so records made while it lives fall between the two.
 * Both listeners capture this, and the destructor clears them.
 */
#include "ui/edit_history.h"

#include "document/history.h"

#include <QAction>

namespace ui {
namespace {

// Fallback names for steps recorded without one; None gives an empty string, which makes the
// actions read plain Undo and Redo.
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
    case Change::ServicesEdited: return EditHistory::tr("Edit Services");
    case Change::ServicesOrdered: return EditHistory::tr("Apply Order");
    case Change::ListsReplaced: return EditHistory::tr("Import");
    case Change::FavGroupsRenamed: return EditHistory::tr("Rename Favourite Group");
    }
    return QString();
}

// The step's name, empty when there is nothing to take back or make again.
QString stepText(const std::string& name, edit::Change kind)
{
    return name.empty() ? stepName(kind) : QString::fromStdString(name);
}

// Whole sentences, so that a language can put the step's name first.
QString undoText(const QString& step)
{
    // An empty step gives the bare command rather than the sentence with nothing filled in.
    if (step.isEmpty())
        return EditHistory::tr("&Undo");
    //: %1 is the name of the step, such as "Delete Service".
    return EditHistory::tr("&Undo %1").arg(step);
}

QString redoText(const QString& step)
{
    if (step.isEmpty())
        return EditHistory::tr("&Redo");
    //: %1 is the name of the step, such as "Delete Service".
    return EditHistory::tr("&Redo %1").arg(step);
}

} // namespace

EditHistory::EditHistory(doc::History& history, QObject* parent)
    : QObject(parent), m_history(history), m_undo(new QAction(this)), m_redo(new QAction(this))
{
    // These lambdas hold this; the destructor sets both listeners empty so the history keeps no
    // callback into a destroyed EditHistory.
    m_history.setListener([this](const edit::EditResult& touched) { emit changed(touched); });
    m_history.setStateListener([this] { refreshActions(); });
    // Labels and enables the actions at once rather than waiting for the first state notice.
    refreshActions();
}

EditHistory::~EditHistory()
{
    m_history.setListener({});
    m_history.setStateListener({});
}

// Names reach the history as UTF-8 from toStdString, and stepText reads them back with
// fromStdString.
void EditHistory::record(const edit::EditResult& result, const QString& text)
{
    m_history.record(result, text.toStdString());
}

// The group stays open for this object's lifetime, so its scope decides which records fall inside
// it.
EditHistory::Group::Group(EditHistory& history, const QString& text) : m_history(history)
{
    history.m_history.beginGroup(text.toStdString());
}

EditHistory::Group::~Group()
{
    m_history.m_history.endGroup();
}

void EditHistory::undo()
{
    m_history.undo();
}

void EditHistory::redo()
{
    m_history.redo();
}

bool EditHistory::canUndo() const
{
    return m_history.canUndo();
}

int EditHistory::count() const
{
    return m_history.count();
}

// Runs from the state listener and once from the constructor, labelling each action with the next
// step's stored name or, if that is empty, the name for its kind.
void EditHistory::refreshActions()
{
    m_undo->setText(undoText(stepText(m_history.undoName(), m_history.undoKind())));
    m_undo->setEnabled(m_history.canUndo());
    m_redo->setText(redoText(stepText(m_history.redoName(), m_history.redoKind())));
    m_redo->setEnabled(m_history.canRedo());
}

} // namespace ui
