#pragma once

#include "ReportDialogFrame.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTimeEdit;

namespace reports {

// What one criteria dialog asks for.
struct CriteriaForm
{
    enum class Dates { None, From, Period };
    QString form;
    QString caption;
    Dates dates = Dates::None;
    bool times = false;        // time pickers beside the dates, hidden until asked for
    bool doctorChoice = false; // all doctors or consultants only
    bool ageRange = false;     // an age range in a unit
};

// The small report dialogs: no criteria, one date, a period (with time pickers that one
// report shows), the doctors' choice, or a period with an age range. No criteria is checked:
// what the user chose reaches the report as it stands.
class CriteriaDialog final : public ReportDialogFrame
{
    Q_OBJECT

public:
    explicit CriteriaDialog(const CriteriaForm &form, QWidget *parent = nullptr);

    // Brings the time pickers into view beside the dates.
    void showTimes();
    void fill(ReportRequest &request) const override;

private:
    QWidget *makePeriod();
    QWidget *makeDoctorChoice();
    QWidget *makeAgeRange();
    QList<QWidget *> focusOrder() const;

    CriteriaForm m_form;
    QDateEdit *dtpDateFrom = nullptr;
    QDateEdit *dtpDateTo = nullptr;
    QTimeEdit *dtpTimeFrom = nullptr;
    QTimeEdit *dtpTimeTo = nullptr;
    QRadioButton *optAllDoctors = nullptr;
    QRadioButton *optConsultants = nullptr;
    QLineEdit *txtAgeGreaterThan = nullptr;
    QLineEdit *txtAgeLessThanEqualTo = nullptr;
    QComboBox *cboAgePeriod = nullptr;
};

} // namespace reports
