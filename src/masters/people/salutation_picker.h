#pragma once

#include <QObject>

class QComboBox;
class QFormLayout;
class QLineEdit;

namespace masters {

// The salutation of a master row, chosen from the drop-down cboSalutation of the eight
// salutations that stands before the name box in place of the row's hidden salutation box.
// The list shows the box's salutation; entering it with the box blank puts "Dr." in both, so a
// blank salutation becomes "Dr." only when the user passes through the list. A choice goes
// into the box at once.
class SalutationPicker final : public QObject
{
    Q_OBJECT

public:
    // The list is made and put on the name box's row of the layout.
    SalutationPicker(QLineEdit *box, QFormLayout *layout, QLineEdit *nameBox);

    QComboBox *list() const { return cboSalutation; }
    // The detail moved: the list shows the box's salutation (none for one it does not hold).
    void showBox();
    // Add: the list shows "Dr.".
    void startNew();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_box;
    QComboBox *cboSalutation;
};

} // namespace masters
