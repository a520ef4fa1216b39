#pragma once

#include <QString>
#include <QVariantList>

class QLineEdit;
class QWidget;

// What the older receipt forms' tests share: statements on the test database, its rows as text,
// and the forms' boxes.
namespace older {

void run(const QString &sql, const QVariantList &values = {});
// The rows the query gives, each its columns joined by '|', one row a line.
QString rows(const QString &sql, const QVariantList &values = {});
QLineEdit *box(QWidget &form, const QString &name);
// Shows the form as the active window.
void showActive(QWidget &form);

} // namespace older
