#pragma once

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QPushButton;
class QSpacerItem;

namespace reports {

struct ReportRequest;

// The frame every report dialog shares: the criteria above Screen, Printer and Close, and the
// hidden run flag chkMakeReport that the opener reads once the modal show is over. Screen and
// Printer tick the flag and set gintReportDestination (1 the screen, 2 the printer); Close, Esc
// and the frame's close box clear it. Each button only hides the dialog; the opener reads the
// dialog and deletes it, so every request starts from a new dialog and its defaults.
class ReportDialogFrame : public QDialog
{
    Q_OBJECT

public:
    bool makeReport() const;
    // Leaves Screen and Close: what the dialog asks for always goes to the screen.
    void hidePrinter();
    // Copies the dialog's criteria into the request.
    virtual void fill(ReportRequest &request) const = 0;

protected:
    ReportDialogFrame(const QString &form, const QString &caption, QWidget *parent);

    // A date picker of the program's date format, set to the working date.
    static QDateEdit *datePicker(const QString &name);
    // Lays the criteria above the buttons; called once by the dialog's constructor.
    void setCriteria(QWidget *criteria);
    // The focus chain, the first control taking the focus when the dialog opens.
    void chainFocus(const QList<QWidget *> &order);
    void reject() override;
    void changeEvent(QEvent *event) override;

    QPushButton *cmdScreen;
    QPushButton *cmdPrinter;
    QPushButton *cmdClose;
    QCheckBox *chkMakeReport;

private:
    void run(int destination, const QString &procedure);
    void cmdClose_Click();
    // The dialog is as large as its criteria and buttons need, and wide enough for its whole
    // caption in the title bar: the room the caption needs, kept as the caption changes.
    void keepRoomForTheCaption();

    QSpacerItem *m_captionRoom = nullptr;
};

} // namespace reports
