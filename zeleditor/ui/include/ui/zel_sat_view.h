#pragma once
// The satellite and transponder page (form 131): the satellite chooser with
// the position, LNB and switch settings of the satellite shown, its TP list,
// and the TV and radio services of the selected TP. Every change goes
// through the edit operations; the view keeps no copy of the data.
#include "edit/edit_result.h"
#include "edit/satellite_edits.h"
#include "ui/form_view.h"

#include <memory>

class CMainFrame;
class QAction;
class QComboBox;
class QMenu;

namespace Ui {
class ZelSatView;
}
namespace edit {
struct TableImport;
}
namespace interchange {
struct ScanTable;
}
namespace ui {
class SatelliteListModel;
class TpListModel;
class TpServicesModel;
} // namespace ui

class CZelSatView : public ui::FormView {
    Q_OBJECT

public:
    // Control ids; each control's objectName ends in "_<id>".
    enum ControlId : int {
        kIdcTpList = 1001,
        kIdcTvList = 1002,
        kIdcRadioList = 1003,
        kIdcSatCombo = 1004,
        kIdcDegree = 1005,
        kIdcEast = 1006,
        kIdcWest = 1007,
        kIdcSatGroup = 1016,
        kIdcTpGroup = 1017,
        kIdcServGroup = 1018,
        kIdcLnbLow = 1020,
        kIdcLnbType = 1021,
        kIdcLnbHigh = 1022,
        kIdcTone = 1023,
        kIdcV12 = 1024,
        kIdcLnbPower = 1025,
        kIdcDiseqc = 1026,
    };
    static constexpr int kPopupMenuId = 135;
    static constexpr QSize kFormUnits{580, 350};

    explicit CZelSatView(CMainFrame& frame, QWidget* parent = nullptr);
    ~CZelSatView() override;
    QSize sizeHint() const override;

    // The position typed and not yet stored is stored, or refused with its
    // message (the field keeps the focus; Esc puts the stored one back).
    bool commitTypedValue() override;
    bool canRun(int commandId) const override;
    void run(int commandId) override;

    // Commands of the popup menu.
    void onAddSatellite();
    void onDeleteSatellite();
    void onRenameSatellite();
    void onAddTp();
    void onDeleteTp();
    void onEditTp();
    void onAddSatelliteFromScanTable();
    void onUpdateTpsFromScanTable();

    // The popup menu with its entries enabled as they would open now.
    QMenu* popupMenu() override;
    // The first selected row of the TP list, -1 when none.
    int selectedTpRow() const { return m_tpRow; }
    // Set while the typed position is another satellite's.
    bool positionMarked() const { return m_positionMarked; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void setUpLists();
    void createPopupMenu();
    void connectControls();
    void initialUpdate();

    // The satellite chosen in the box, with its fields and TPs, no TP selected.
    void showSatellite();
    // The same on TP row `tpRow` (-1 for none).
    void showChosenSatellite(int tpRow);
    void pushSatellite(const SatRecord* sat);
    void onTpSelectionChanged();
    // The first selected TP row becomes the current TP, its services listed.
    void takeTpSelection();
    int firstSelectedTpRow() const;
    void selectTpRow(int row);

    void onPositionTextChanged(const QString& text);
    void restorePositionText();
    // Stores the typed position; false when it is refused.
    bool commitPosition();
    // Esc: the satellite's stored position back in the field.
    void revertPosition();
    void setPositionMark(bool marked);
    bool westChecked() const;

    void onLnbTextChanged(edit::Lnb which, const QString& text);
    void onLnbChosen(edit::Lnb which, int index);
    void restoreLnbText(edit::Lnb which);
    QComboBox* lnbCombo(edit::Lnb which) const;
    QString& lnbText(edit::Lnb which);
    void onSwitchChosen(edit::SwitchField field, int index);
    void onLnbTypeChosen(int index);

    // Asks whether to delete the satellite's TPs the table lacks, adds those
    // it lacks, and reports.
    void updateFromTable(SatRecord* sat, const interchange::ScanTable& table);
    void showTableImport(const edit::TableImport& import, const interchange::ScanTable& table);

    void writeSatCaption();
    void writeTpCaption();
    void writeServCaption();
    void record(const edit::EditResult& result, const QString& text = QString());
    // Every recorded edit, undo and redo: the lists and fields anew, on the
    // satellite and TP the step touched.
    void followStep(const edit::EditResult& touched);
    // A field whose text already reads as the stored value keeps it, with
    // the caret, as the user typed it.
    void pushPosition(const SatRecord* sat);
    void pushLnb(edit::Lnb which, const SatRecord* sat);

    CMainFrame& m_frame;
    std::unique_ptr<Ui::ZelSatView> m_ui;
    QMenu* m_popup = nullptr;
    ui::SatelliteListModel* m_sats = nullptr;
    ui::TpListModel* m_tps = nullptr;
    ui::TpServicesModel* m_tvServices = nullptr;
    ui::TpServicesModel* m_radioServices = nullptr;
    // Set while the view pushes fields into its own controls.
    bool m_exchanging = false;
    // Set while a position commit runs: the focus its message box takes
    // must not commit again.
    bool m_committing = false;
    bool m_positionMarked = false;
    int m_tpRow = -1;
    // The texts last accepted, put back when a typed text is refused.
    QString m_positionText;
    QString m_lnbLowText;
    QString m_lnbHighText;
};
