#pragma once

#include <kit/master_form_store.h>

#include <QComboBox>

class QLineEdit;

namespace masters {

// A drop-down list of a code list's names that keeps the hidden box of the row's code in step.
// Choosing a name writes its code into the box; showing a row shows the name of the box's code.
// A code that the list lacks shows no name and leaves the box as it is, so merely showing a row
// never changes its stored code.
class CodeCombo final : public QComboBox
{
    Q_OBJECT

public:
    explicit CodeCombo(QLineEdit *codeBox, QWidget *parent = nullptr);

    // Read once, when the window opens.
    void fill(const QList<kit::CodeName> &rows);
    void showCode();
    // Add: no name chosen.
    void clearChoice() { setCurrentIndex(-1); }

private:
    QLineEdit *m_codeBox;
};

} // namespace masters
