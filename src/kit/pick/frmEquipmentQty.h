#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QFrame;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace kit {

class EntryGrid;

// The quantity of each equipment chosen for a bill: one row per equipment with its name and its
// quantity, typed into a box laid over the quantity cell (digits and the point only). It has only
// OK; the opener fills the rows, shows it and reads the quantities back by row.
class frmEquipmentQty final : public QDialog
{
    Q_OBJECT

public:
    struct Item
    {
        QString code;
        QString name;
        QString qty; // offered, as text
    };

    explicit frmEquipmentQty(QWidget *parent = nullptr);
    ~frmEquipmentQty() override;

    void setItems(const QList<Item> &items);
    // The quantity text of each row, in the order of the items.
    QStringList quantities() const;

    // OK, and any other way the dialog closes: what the open box shows is taken first.
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QFrame *fraName;
    platform::ui::FlexGrid *msgHead;
    platform::ui::FlexGrid *msgName;
    QPushButton *cmdOK;
    EntryGrid *m_entry;
};

} // namespace kit
