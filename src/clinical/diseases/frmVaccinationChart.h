#pragma once

#include <QWidget>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace clinical {

struct FirstVisit;

// A patient's vaccination chart: the patient found by the yearly serial of any outdoor visit and
// the calendar year of its date, shown as recorded at the first visit; every vaccine with the
// day it falls due (from the birth date the first visit's age gives) and the day and remark of
// the bill that gave it. Print hands the chart to the receipt report as type 152. Changes no
// patient data; no rights of its own.
class frmVaccinationChart final : public QWidget
{
    Q_OBJECT

public:
    explicit frmVaccinationChart(QWidget *parent = nullptr);

    // The chart anew for the serial and year typed (as leaving the serial box does).
    void buildChart();
    void printVaccineChart();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setVaccineGrid();
    void fillVaccines();
    void getPatientVaccination();
    int getVaccineRow(double code) const;
    void setDueDates();
    void showPatient(const FirstVisit &visit);
    void clearPatient();
    QWidget *patientBlock();

    QLineEdit *txtOldYear;
    QLineEdit *txtNewSnoYear;
    QFrame *fraDetail;
    QComboBox *cboSalutation;
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QLineEdit *txtAge;
    QComboBox *cboPeriod;
    QComboBox *cboSex;
    QLineEdit *txtAdd1;
    QLineEdit *txtAdd2;
    QLineEdit *txtAdd3;
    platform::ui::FlexGrid *msgVaccine;
    QPushButton *cmdPrint;
    QPushButton *cmdClose;
    // The first visit's date parts; all 0 while no patient is shown.
    int m_firstDay = 0;
    int m_firstMonth = 0;
    int m_firstYear = 0;
};

} // namespace clinical
