/*
 * Keeps a combo box's choice and its row's code in step, passing index changes on as boundChanged.
 */
#include "data_combo.h"

#include <QSignalBlocker>

namespace kit {

DataCombo::DataCombo(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &DataCombo::boundChanged);
}

void DataCombo::setRows(const QList<Row> &rows)
{
    {
        // Clearing and adding move the index; blocked, they leave listeners one boundChanged, sent
        // after the fill.
        const QSignalBlocker quiet(this);
        clear();
        for (const auto &row : rows)
            addItem(row.text, row.code);
        setCurrentIndex(-1);
    }
    emit boundChanged();
}

QString DataCombo::boundText() const
{
    return currentIndex() < 0 ? QString() : currentData().toString();
}

void DataCombo::setBoundText(const QString &code)
{
    setCurrentIndex(code.isEmpty() ? -1 : findData(code));
}

} // namespace kit
