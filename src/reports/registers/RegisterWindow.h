#pragma once

#include "register_dispatch.h"

#include <reports/ReportWindow.h>

#include <QDate>

namespace reports {

// What a feeder hands the register window after it has written crptFields (and, for the
// registers with the investigation summary, crptFields2).
struct RegisterMembers
{
    int intReportType = 0;
    QString strHeading; // the period, as the feeder formats it
};

// What the register is called in its PDF's title and file name, with its period ("Outdoor
// Register 2026-12-01 to 2026-12-31"): the report's title when `what` is empty.
struct RegisterName
{
    QString what;
    QDate from;
    QDate to;
};

// The register window frmRptOutdoorRegister and the category register window
// frmRptOutdoorRegisterCategory: one report-type register over its template, laid out once by
// the layout that the window's dispatch table gives for the type and the edition. A type the
// window does not lay out shows the bare template under the template's own title.
class RegisterWindow final : public ReportWindow
{
    Q_OBJECT

public:
    explicit RegisterWindow(RegisterWindowKind kind,
                            const RegisterMembers &members = {},
                            QWidget *parent = nullptr);

    void setDocumentName(const RegisterName &name) { m_name = name; }

protected:
    void buildReport() override;

private:
    void applyLayout(const RegisterLayout &layout);
    void bindRows(const RegisterLayout &layout);

    const RegisterWindowKind m_kind;
    const RegisterMembers m_members;
    RegisterName m_name;
};

} // namespace reports
