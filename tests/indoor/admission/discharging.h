#pragma once

#include <indoor/admission/admission_store.h>
#include <platform/db/query.h>
#include <support/rows/wards.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// A stay to discharge for the tests of the admission windows' discharges.
namespace discharging {

// Patient 7 (IPD 7), admitted on 14 June at 10:00 into GEN01, a bed at 300 a day, and referred
// by RAVI at 10 %, to be discharged on 15 June at 10:30.
inline void admitted(const QSqlDatabase &db)
{
    using namespace Qt::StringLiterals;
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    platform::db::run(db, u"INSERT INTO Doctor (Code, Name, Comm) VALUES ('1', 'RAVI', 10)"_s);
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 14), QTime(10, 0)), u"ASHA"_s);
    platform::db::run(db, u"UPDATE Indoor SET RefCode = '1' WHERE Code = '7'"_s);
}

// A receipt of the amount for patient 7 (a discount beside it, when given).
inline void receive(const QSqlDatabase &db, double amount, double discount = 0)
{
    using namespace Qt::StringLiterals;
    const auto count = platform::db::scalar(db, u"SELECT COUNT(*) FROM IndoorReceipt"_s);
    platform::db::run(db,
                      u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptAmount,"
                      u" DiscountAmount, Year) VALUES ('7', ?, ?, ?, '2026')"_s,
                      {QString::number(count->toInt() + 1), amount, discount});
}

// The stay of patient 7 as the admission window reads it for his discharge on 15 June at 10:30.
inline indoor::Admission atDischarge(const QSqlDatabase &db)
{
    using namespace Qt::StringLiterals;
    indoor::Admission stay = *indoor::storedAdmission(db, u"7"_s, u"2026"_s);
    stay.discDate = QDate(2026, 6, 15);
    stay.discTime = QTime(10, 30);
    return stay;
}

inline bool discharged(const QSqlDatabase &db)
{
    using namespace Qt::StringLiterals;
    return platform::db::scalar(db, u"SELECT DateDiscDate FROM Indoor WHERE Code = '7'"_s)
               ->toString()
           == u"15"_s;
}

} // namespace discharging
