#pragma once

#include "line_dialog.h"

#include <core/text/money.h>

#include <QList>
#include <QString>

class QPushButton;

namespace kit {

// The operation-team dialog: the doctors of an operation, each with an amount. Doctors come in
// only through Add, which ticks them in the pick list of consultant doctors (the user cannot
// type a name); amounts are typed into the grid. The opener fills it (or runs Add before it
// shows, when it has no doctor of the kind), shows it modally and reads the doctors back when OK
// ticked chkOKCancel.
class frmOperationAssistantDoctor final : public LineDialog
{
    Q_OBJECT

public:
    // A doctor of the grid: his code, name and amount as typed.
    struct Doctor
    {
        QString code;
        QString name;
        QString amount;
    };

    explicit frmOperationAssistantDoctor(QWidget *parent = nullptr);

    // The heading row alone, then one row a doctor.
    void setDoctors(const QList<Doctor> &doctors);
    // The rows that hold a doctor's code, in grid order, with the row's index.
    QList<std::pair<int, Doctor>> doctors() const;

    // Add: the consultant doctors in a pick list, those of the grid ticked. After OK the doctors
    // still ticked keep their rows and amounts, those no longer ticked and the empty rows go, and
    // the newly ticked are added at the end in name order without an amount; after Cancel the
    // grid stays as it was.
    void cmdAddDoctor_Click();

private:
    QPushButton *cmdAddDoctor;
};

} // namespace kit
