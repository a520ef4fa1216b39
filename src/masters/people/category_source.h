#pragma once

#include <core/data/master_source.h>

namespace masters {

// The detail source of the address-book category window: every column of Category by name,
// opened as soon as it is made, on the program's connection.
class clsCategory final : public core::MasterSource
{
    Q_OBJECT

public:
    explicit clsCategory(QObject *parent = nullptr);

    // Reopens the source on another table (named in code) and connection.
    void initObj(const QString &tableName, const QSqlDatabase &cn);

    bool isEOF() const { return MasterSource::isEOF(); }
    bool isBOF() const { return MasterSource::isBOF(); }
    QVariant BookMark() const { return MasterSource::BookMark(); }
    void setBookMark(const QVariant &bookmark) { MasterSource::setBookMark(bookmark); }
};

// The name list of the address-book category window: the upper-cased Name and the Code. A code
// it cannot find is reported with the box "EOF".
class clsCategoryMsg final : public core::MasterSource
{
    Q_OBJECT

public:
    explicit clsCategoryMsg(QObject *parent = nullptr);
};

} // namespace masters
