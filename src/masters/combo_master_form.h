#pragma once

#include <kit/MasterForm.h>

namespace masters {

class CodeCombo;

// A master window whose row names a row of another code list through a drop-down list of its
// names, kept in step with the row's hidden code box: filled once when the window opens, emptied
// by Add, showing the row's choice whenever the detail moves and after Cancel.
class ComboMasterForm : public kit::MasterForm
{
    Q_OBJECT

public:
    struct ComboList
    {
        QString name;    // the control's name
        QString caption; // its label
        QString table;   // the code list it offers, by Name
        QString order;   // the column the list is ordered by
        int codeBox = 0; // the hidden txtFields(codeBox) of the row's code
    };

protected:
    ComboMasterForm(const kit::MasterDescription &description,
                    const ComboList &list,
                    QWidget *parent);

    void openSources(const QSqlDatabase &cn) override;
    void newRow() override;
    void rowShown() override;
    void cancelRow() override;

    CodeCombo *combo() const { return m_combo; }

private:
    const ComboList m_list;
    CodeCombo *m_combo;
};

} // namespace masters
