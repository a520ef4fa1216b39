#pragma once

#include <QComboBox>
#include <QList>
#include <QString>

namespace kit {

// A drop-down list of rows read from a table: it shows one text per row and its bound value is
// the row's code. Nothing is chosen after a fill; setting a code it does not list chooses
// nothing. `boundChanged` follows every change of the choice, by the user or by code.
class DataCombo final : public QComboBox
{
    Q_OBJECT

public:
    struct Row
    {
        QString code;
        QString text;
    };

    explicit DataCombo(QWidget *parent = nullptr);

    void setRows(const QList<Row> &rows);
    QString boundText() const;
    void setBoundText(const QString &code);

signals:
    void boundChanged();
};

} // namespace kit
