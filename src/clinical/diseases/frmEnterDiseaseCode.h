#pragma once

#include <QStringList>
#include <QWidget>

class QDateEdit;
class QGroupBox;
class QPushButton;

namespace kit {
class EntryGrid;
}

namespace platform::ui {
class FlexGrid;
}

namespace clinical {

// The outdoor visits of one day in a grid, each given its disease from the outdoor diseases:
// Edit opens the Disease column, where a disease is picked by the beginning of its name; Save
// writes the diseases that this edit changed, all in one transaction, so a disease set meanwhile
// at another workstation for a visit left alone here stays. Open to every user.
class frmEnterDiseaseCode final : public QWidget
{
    Q_OBJECT

public:
    explicit frmEnterDiseaseCode(QWidget *parent = nullptr);

    void fillGrid();
    void setForm(bool editing);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setGrid();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    QGroupBox *fraSelect;
    QDateEdit *dtpDate;
    QGroupBox *fraMarks;
    platform::ui::FlexGrid *msgMarks;
    QPushButton *cmdEdit;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QPushButton *cmdExit;
    kit::EntryGrid *m_entry;
    QStringList m_loadedCodes; // each row's disease as read
    bool m_centred = false;
};

} // namespace clinical
