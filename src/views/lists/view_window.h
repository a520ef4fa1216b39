#pragma once

#include <QString>

class QDateEdit;
class QPushButton;
class QWidget;

// What the three view windows share beside their grid.
namespace views {

// A date picker showing dd/MM/yyyy with its calendar, on today's date.
QDateEdit *viewDate(const QString &name);
// The "&Close" button with the close picture.
QPushButton *closeButton();
// The Close button's work: the window closes and the patient day view is no longer opened at
// the next start.
void closeView(QWidget *window);

} // namespace views
