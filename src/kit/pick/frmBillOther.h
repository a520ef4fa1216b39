#pragma once

#include "line_dialog.h"

#include <core/text/money.h>

#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace kit {

// A line typed in a line editor: its description and its amount, both as they stand in the
// grid.
struct TypedLine
{
    QString description;
    QString amount;

    bool operator==(const TypedLine &) const = default;
};

// The line editor of a bill: free lines of a description and an amount typed into a grid, for
// one kind of line. The opener fills the lines, may show the Doctors button of an operation
// (which records the operating team in two hidden grids and proposes the main doctors' share),
// shows the dialog modally and reads the lines and the team back when OK ticked chkOKCancel.
// The dialog checks nothing and keeps nothing between openings; the opener decides which lines
// count.
class frmBillOther : public LineDialog
{
    Q_OBJECT

public:
    explicit frmBillOther(QWidget *parent = nullptr);

    // Writes the lines into rows 1 to n, the empty line of a fresh editor moving below them.
    void preload(const QList<TypedLine> &lines);
    // Proposes lines 1 to n with those descriptions and no amounts.
    void propose(const QStringList &descriptions);
    // Every line from row 1 to the last, as it stands (empty lines too).
    QList<TypedLine> typedLines() const;
    // The patient code of the stay, which finds the referring doctor of an operation.
    void setPatientCode(const QString &patientCode);
    // Shows the Doctors button (the operating team of an operation).
    void showDoctors();
    platform::ui::FlexGrid *doctorGrid() const { return msgDoctor; }
    platform::ui::FlexGrid *assistantGrid() const { return msgAsstDoctor; }

    // The operating team: the assistants with their amounts, then the main doctors, each of
    // whom is given the share of the operation amount left after the assistants and the
    // referring doctor's commission.
    void cmdDoctors_Click();
    // The sum of the lines' amounts, each read by the number its text starts with.
    core::Money getOperationAmount() const;
    // The commission of the stay's referring doctor, a percentage; 0 without a patient code.
    double getRefCommissionPercent() const;

protected:
    // The window, its caption and the name of its line grid.
    frmBillOther(const QString &name,
                 const QString &caption,
                 const QString &gridName,
                 QWidget *parent);

private:
    QPushButton *cmdDoctors;
    QLineEdit *txtPatientCode;
    platform::ui::FlexGrid *msgDoctor;
    platform::ui::FlexGrid *msgAsstDoctor;
};

// The dental charge lines' editor: the line editor under its own caption and grid name.
class frmBillDental final : public frmBillOther
{
    Q_OBJECT

public:
    explicit frmBillDental(QWidget *parent = nullptr);
};

} // namespace kit
