#pragma once

#include <QDialog>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace core {
struct OpenFor;
}

namespace platform::ui {
class FlexGrid;
}

namespace clinical {

// What the history shows of a visit: its form name, the columns (heading and width in twips)
// and the reader of one visit's row (the cells, nothing for a visit without a row).
struct HistoryLayout
{
    QString form;
    QList<std::pair<QString, int>> columns;
    std::function<std::optional<QStringList>(
        const QSqlDatabase &, const QString &visitCode, const QString &visitDate)>
        row;
};

// The earlier prescriptions of the patient of a visit, a row per visit, newest first, each row
// 3000 twips high with its texts wrapped.
class frmPrescriptionHistory final : public QDialog
{
    Q_OBJECT

public:
    // The prescription pad's history: the date, the examination, the medicines and the test and
    // check-up results.
    explicit frmPrescriptionHistory(const core::OpenFor &openFor, QWidget *parent = nullptr);
    frmPrescriptionHistory(const HistoryLayout &historyLayout,
                           const core::OpenFor &openFor,
                           QWidget *parent = nullptr);

    static HistoryLayout padLayout();
    // The free-text prescription's: the date and doctor, the medicines and eight of the texts.
    static HistoryLayout freeTextLayout();

    // Appends the row of one visit, when it has one.
    void fillPatientPrescriptionDetailInMsg(const QString &patientCode, const QString &date);

private:
    void setGrid();

    HistoryLayout m_layout;
    platform::ui::FlexGrid *msgHistory;
    QPushButton *cmdOk;
    QLineEdit *txtPatientCode;
};

} // namespace clinical
