#pragma once

#include <core/data/master_source.h>

// The data sources of the investigation rate window, opened on the program's connection as soon
// as they are made.
namespace masters {

// The investigation list: the upper-cased name and the code of every investigation, by name. A
// code it cannot find is reported with the box "EOF".
class clsInvestigationChargesMsg final : public core::MasterSource
{
    Q_OBJECT

public:
    explicit clsInvestigationChargesMsg(QObject *parent = nullptr);
};

// The rates: the rows of InvestigationCharges, narrowed by FindFees to the one row of a pair. A
// new pair's row is written so that a pair never has two rows; a stored rate changes only in its
// amount, and not when another workstation changed it since it was shown.
class clsInvestigationCharges final : public core::MasterSource
{
    Q_OBJECT

public:
    explicit clsInvestigationCharges(QObject *parent = nullptr);

    // Shows the pair's row as stored now: true when it has one. With a blank code nothing changes
    // and the result is false.
    bool FindFees(const QString &strDiagCode, const QString &strInvCode);

    bool isEOF() const { return MasterSource::isEOF(); }
    bool isBOF() const { return MasterSource::isBOF(); }
    QVariant BookMark() const { return MasterSource::BookMark(); }

protected:
    QStringList write(const QList<core::MasterRowChange> &changes) override;
    void erase(const QVariantMap &asRead) override;
};

} // namespace masters
