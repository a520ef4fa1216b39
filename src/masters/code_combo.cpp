#include "code_combo.h"

#include <QLineEdit>

namespace masters {

CodeCombo::CodeCombo(QLineEdit *codeBox, QWidget *parent)
    : QComboBox(parent)
    , m_codeBox(codeBox)
{
    // Only the user's choice reaches the box, never a change made by showing a row.
    connect(this, &QComboBox::activated, this, [this](int index) {
        m_codeBox->setText(itemData(index).toString());
    });
}

void CodeCombo::fill(const QList<kit::CodeName> &rows)
{
    clear();
    for (const auto &row : rows)
        addItem(row.name, row.code);
    setCurrentIndex(-1);
}

void CodeCombo::showCode()
{
    const QString code = m_codeBox->text();
    setCurrentIndex(code.isEmpty() ? -1 : findData(code));
}

} // namespace masters
