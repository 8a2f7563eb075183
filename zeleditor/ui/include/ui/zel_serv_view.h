#pragma once
// The service page (form 142): the TV or the radio services in channel
// order, numbered from 1, with the selected service's satellite, TP,
// numbers and CAS flag. The kind is the frame's service-view mode when the
// view is built. The list, or in Details layout the table, shows a
// ServiceListModel through the filter's proxy; the table sorts what it shows
// by a clicked header, for display only. Rows keep their channel positions,
// so every row index below is a position among the kind, hidden or not,
// whatever the layout or the display order. Every change goes through the
// service edits, and the page follows the history's change event alone.
#include "edit/edit_result.h"
#include "edit/service_edits.h"
#include "ui/form_view.h"

#include <QModelIndex>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CMainFrame;
class QDropEvent;
class QAbstractItemView;
class QLineEdit;
class QListView;
class QMenu;
class QTableView;

namespace ui {
class ServiceFilterProxy;
class ServiceListModel;
class ServiceSortProxy;
} // namespace ui

namespace Ui {
class ZelServView;
}

class CZelServView : public ui::FormView {
    Q_OBJECT

public:
    // Control ids; each control's objectName ends in "_<id>".
    enum ControlId : int {
        kIdcServList = 1052,
        kIdcListGroup = 1053,
        kIdcSid = 1055,
        kIdcPmt = 1056,
        kIdcPcr = 1057,
        kIdcAid = 1058,
        kIdcVid = 1059,
        kIdcSatLine = 1060,
        kIdcTpLine = 1061,
        kIdcCas = 1062,
        kIdcLock = 1063,
        kIdcSkip = 1064,
        kIdcVidLabel = 1065,
    };
    static constexpr int kPopupMenuId = 143;
    static constexpr QSize kFormUnits{580, 350};

    explicit CZelServView(CMainFrame& frame, QWidget* parent = nullptr);
    ~CZelServView() override;
    QSize sizeHint() const override;

    // A number field that holds no number is refused with its message and
    // keeps the focus (Esc puts the stored number back); every other
    // value is stored as it is typed.
    bool commitTypedValue() override;
    bool canRun(int commandId) const override;
    void run(int commandId) override;

    // Commands of the popup menu.
    void onEditService();
    void onDeleteService();
    void onSortAlphabetic();
    void onSortSatellite();
    // The order the table shows, sorted by a header, made the channel order.
    void onApplyThisOrder();
    // Moves the selected rows as one block into the gap before `gap` (0 to
    // the row count), as a drop between rows does.
    void moveSelectionTo(int gap);
    // Asks for the channel number the selected rows move to as one block.
    void onMoveToNumber();
    // On every selected service while any lacks the flag, else off on all.
    void onToggleFlag(edit::ServiceFlag flag);
    void onFavourite(int group, bool member);
    // Shows only the services whose name holds `text` (any case) or whose
    // SID or a PID is that number; an empty text shows all.
    void setFilter(const QString& text);
    // Shows only the members of the favourite group; none shows all. The
    // text filter holds as well.
    void setFavouriteGroup(std::optional<int> group);

    // The popup menu with its entries enabled as they would open now.
    QMenu* popupMenu() override;
    // The first selected row, -1 when none.
    int selectedRow() const { return m_row; }
    // The selected rows the filter shows, ascending, in either layout.
    std::vector<int> selectedRows() const;
    // Their services, in channel order.
    std::vector<ServRecord*> selectedServices() const;
    // The table in place of the list, or back.
    void showDetails(bool details);
    // The table shows an order of a clicked header, not the channel order.
    bool sortedForDisplay() const;
    edit::ServiceKind kind() const { return m_kind; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPopupMenu();
    // The favourite groups' names in the popup and the group chooser, as
    // the database holds them now.
    void nameFavourites();
    void setUpList();
    void setUpTable();
    void connectControls();
    void connectItemView(QAbstractItemView* view);
    QListView* list() const;
    QTableView* table() const;
    // The list or the table, as the layout shows.
    QAbstractItemView* itemView() const;
    bool isItemView(const QObject* watched) const;
    // The row of the kind behind an index of the shown view.
    int rowAt(const QModelIndex& shown) const;
    void sizeTableColumns();
    // After a header click: drags where rows stand in channel order only.
    void onDisplaySorted();
    void clearDisplaySort();
    void writeListCaption();
    void writeFilterCount();
    // The shown view's index of the row; invalid when the filter hides it.
    QModelIndex shownIndex(int row) const;
    // Selects the shown ones of `rows` (ascending), announcing nothing.
    void markRows(const std::vector<int>& rows);
    // The first selected row and the service the fields show follow the selection.
    void takeSelection(ServRecord* shown);
    // The rows to select after a step that did more than edit one service's
    // fields; `kept` was selected before it.
    std::vector<int> rowsAfter(const edit::EditResult& touched, const ServRecord* kept,
                               const std::vector<ServRecord*>& selected) const;
    // Moves the selected rows as one block so that the first lands in `to`.
    void moveSelectionToRow(int to, const QString& text);
    // The gap a drop at `at` (viewport coordinates) falls into.
    int dropGap(const QPoint& at) const;
    // A drop of the list's own rows, taken in place of the list's own handling.
    void takeDrop(QDropEvent* event);
    // The line between rows where a drop at `gap` puts the dragged rows.
    void showDropMarker(int gap);

    void onSelectionChanged();
    void showService(ServRecord* serv);
    void pushNumbers(const ServRecord* serv);
    void onFlagClicked(edit::ServiceFlag flag, bool on);
    void onNumberEdited(edit::ServiceNumber which);
    QLineEdit* numberEdit(edit::ServiceNumber which) const;
    void revertNumber(edit::ServiceNumber which);

    // Every edit becomes a step; `text` names it in place of its kind's name.
    void record(const edit::EditResult& result, const QString& text = QString());
    // After an edit, Undo or Redo: the rows anew, the selection on what the
    // step touched (the block a move put in place), the fields on the
    // service an edit of its fields touched, listed or not.
    void followChange(const edit::EditResult& touched);

    CMainFrame& m_frame;
    std::unique_ptr<Ui::ZelServView> m_ui;
    const edit::ServiceKind m_kind;
    ui::ServiceListModel* m_model = nullptr;
    ui::ServiceFilterProxy* m_shown = nullptr;
    // The table's display order over the filter's rows.
    ui::ServiceSortProxy* m_sorted = nullptr;
    QMenu* m_popup = nullptr;
    QMenu* m_addToFavourites = nullptr;
    QMenu* m_removeFromFavourites = nullptr;
    QWidget* m_dropMarker = nullptr;
    // Set while the view pushes fields into its own controls.
    bool m_exchanging = false;
    int m_row = -1;
};
