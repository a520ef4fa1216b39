#pragma once

#include <kit/MasterForm.h>

namespace masters {

// A modal window over any table of codes and names, named by its opener together with the
// caption and the commands offered. Each name is unique in its table, kept in the case typed.
// It shows the selected row as the table holds it now and writes the saved row itself, refused
// when another workstation renamed it since it was shown.
class frmMaster final : public kit::MasterForm
{
    Q_OBJECT

public:
    // What the opener settles before the window loads. The table is named in code.
    struct Opening
    {
        QString c_strTableName;
        QString c_strFormCaption;
        bool m_blnView = true;
        bool m_blnAdd = true;
        bool m_blnModify = true;
        bool m_blnDelete = false;
        bool m_blnAddThroughHelp = false; // Cancel closes the window
    };

    // The insurance companies, as the Master menu opens them: add and modify, no delete.
    static Opening insuranceCompany();

    explicit frmMaster(const Opening &opening, QWidget *parent = nullptr);

    void showRecord(const QString &code);

protected:
    void startNewRow() override {}
    void writeRow() override;
    void cancelRow() override;
    void deleteRow(const QString &code) override;
    void rowShown() override;

private:
    const Opening m_opening;
    QString m_nameRead; // of the row shown, compared when its new name is written
};

} // namespace masters
