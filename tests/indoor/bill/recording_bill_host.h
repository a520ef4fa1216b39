/*
 * Gives bill behaviours a real widget to work on without the full bill window. Routes are appended
 * to steps as short texts in call order, leave handlers are kept in a map, and the answers the
 * behaviours ask for come from public fields that a test can set beforehand.
 */
#pragma once

#include <indoor/bill/variants/bill_host.h>
#include <reports/documents/document_fields.h>

#include <QFrame>
#include <QHash>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

// Stands in for the indoor bill window in the tests of its behaviours: a window of the named
// boxes a test asks for, whose routes and handlers are recorded.
class RecordingBillHost final : public QWidget,
                                public indoor::BillHost,
                                public reports::DocumentCaller
{
public:
    explicit RecordingBillHost(const QStringList &boxes = {QStringLiteral("txtBillNo"),
                                                           QStringLiteral("txtName")})
    {
        auto *layout = new QVBoxLayout(this);
        for (const QString &name : boxes) {
            auto *box = new QLineEdit(this);
            box->setObjectName(name);
            layout->addWidget(box);
        }
    }

    // The box must be one of the names given to the constructor, since it is found by that object
    // name.
    void setText(const QString &box, const QString &text)
    {
        findChild<QLineEdit *>(box)->setText(text);
    }

    QWidget *billWindow() override { return this; }
    QWidget *billControl(const QString &name) const override { return findChild<QWidget *>(name); }
    QFrame *billFrame(const QString &name) const override { return findChild<QFrame *>(name); }
    bool billLoaded() const override { return loaded; }
    QString shownBillYear() const override { return year; }
    void showStatementBill(const QString &billNo) override
    {
        steps << QStringLiteral("statement ") + billNo;
    }
    void startBedBill(const QString &bedCode) override
    {
        steps << QStringLiteral("bed ") + bedCode;
    }
    void showBedPatient() override { steps << QStringLiteral("bed patient"); }
    // Adds one step per bed, so beds 1 and 2 give "offer 1" and "offer 2", and an empty list
    // leaves no trace.
    void offerBeds(const QList<indoor::StayBed> &beds) override
    {
        for (const indoor::StayBed &bed : beds)
            steps << QStringLiteral("offer ") + bed.code;
    }
    bool patientChecksPass() const override { return checksPass; }
    // Keeps the handler without running it; a test can take it from the map and call it. A second
    // handler for the same field replaces the first.
    void onLeaving(QWidget *field, const std::function<void()> &handler) override
    {
        leaving.insert(field, handler);
    }
    bool patientAdmitted() const override { return admitted; }
    void setPatientAdmitted(bool patientAdmitted) override { admitted = patientAdmitted; }

    // The key is read at call time and trimmed, so a box holding one space gives an empty key. A
    // txtBillNo box is needed whatever number is passed.
    reports::DocumentFields documentFields(int) const override
    {
        reports::DocumentFields fields;
        fields.key = findChild<QLineEdit *>(QStringLiteral("txtBillNo"))->text().trimmed();
        fields.year = year;
        return fields;
    }

    bool loaded = false;
    QString year = QStringLiteral("2026");
    bool checksPass = true;
    bool admitted = false;
    QStringList steps;
    QHash<QWidget *, std::function<void()>> leaving;
};
