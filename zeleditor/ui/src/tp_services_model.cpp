/*
 * One-column model of one kind of service on a TP, TV or radio, with a header caption fixed at
 * construction. show asks edit::tpServices for the TP's services of the model's kind and passes
 * them to setRows. data shows each service's name converted from record text.
 */
#include "ui/tp_services_model.h"

#include "ui/field_exchange.h"

#include "edit/tp_services.h"

namespace ui {

TpServicesModel::TpServicesModel(edit::ServiceKind kind, const QString& caption, QObject* parent)
    : RecordRowsModel(parent), m_kind(kind), m_caption(caption)
{}

void TpServicesModel::show(const TpRecord* tp)
{
    setRows(edit::tpServices(tp, m_kind));
}

int TpServicesModel::columnCount(const QModelIndex& parent) const
{
    // The list is flat, so items have no children.
    return parent.isValid() ? 0 : 1;
}

QVariant TpServicesModel::data(const QModelIndex& index, int role) const
{
    const ServRecord* serv = displayed(index, role);
    return serv ? fromRecordText(serv->prog_name()) : QVariant();
}

QVariant TpServicesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == 0)
        return m_caption;
    return RecordRowsModel::headerData(section, orientation, role);
}

} // namespace ui
