/*
 * Puts a drop-down into the name's form row and keeps it in step with a separate salutation line
 * edit, which holds the value. showBox reads the line edit into the list; a user's choice, or
 * focus moving into the list while the line edit is blank, writes the list's text back. startNew
 * changes the list alone, so the line edit stays blank until one of those two happens.
 */
#include "salutation_picker.h"

#include <kit/entry/choice_lists.h>
#include <platform/ui/focus_moves.h>
#include <platform/ui/named.h>

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

namespace {

const QString doctorSalutation = u"Dr."_s;

} // namespace

SalutationPicker::SalutationPicker(QLineEdit *box, QFormLayout *layout, QLineEdit *nameBox)
    : QObject(box)
    , m_box(box)
    , cboSalutation(ui::named(new QComboBox, u"cboSalutation"_s))
{
    kit::fillSalutation(cboSalutation);
    cboSalutation->setCurrentIndex(-1);
    // The name's row takes the list before the box.
    int row = -1;
    QFormLayout::ItemRole role{};
    layout->getWidgetPosition(nameBox, &row, &role);
    // takeRow deletes nothing: the label and the name box live on for the new row, but the two
    // layout items now belong to this code.
    const QFormLayout::TakeRowResult taken = layout->takeRow(row);
    auto *both = new QWidget;
    auto *line = new QHBoxLayout(both);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(cboSalutation);
    line->addWidget(nameBox, 1);
    // The label widget has to be read before its layout item is deleted below; deleting the item
    // leaves the widget alive.
    QWidget *label = taken.labelItem ? taken.labelItem->widget() : nullptr;
    delete taken.fieldItem;
    delete taken.labelItem;
    layout->insertRow(row, label, both);
    cboSalutation->installEventFilter(this);
    // activated fires only for a user's choice, so the setCurrentIndex calls in showBox and
    // startNew never write to the box.
    connect(cboSalutation, &QComboBox::activated, this, [this] {
        m_box->setText(cboSalutation->currentText());
    });
}

void SalutationPicker::showBox()
{
    // findText gives -1 for a text not in the list, and index -1 shows no selection.
    cboSalutation->setCurrentIndex(cboSalutation->findText(m_box->text()));
}

void SalutationPicker::startNew()
{
    cboSalutation->setCurrentIndex(cboSalutation->findText(doctorSalutation));
}

bool SalutationPicker::eventFilter(QObject *watched, QEvent *event)
{
    // Entering the list with a blank salutation gives the row "Dr.".
    if (watched == cboSalutation && event->type() == QEvent::FocusIn
        && platform::ui::movesBetweenControls(cboSalutation, static_cast<QFocusEvent *>(event))
        && m_box->text().trimmed().isEmpty()) {
        // The list has to change first, because the box then copies its current text.
        startNew();
        m_box->setText(cboSalutation->currentText());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace masters
