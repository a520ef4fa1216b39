#pragma once

#include "register_dispatch.h"

#include <reports/ReportWindow.h>

namespace reports {

// What a feeder hands the register window after it has written crptFields (and, for the
// registers with the investigation summary, crptFields2).
struct RegisterMembers
{
    int intReportType = 0;
    QString strHeading; // the period, as the feeder formats it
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

protected:
    void buildReport() override;

private:
    void applyLayout(const RegisterLayout &layout);
    void bindRows(const RegisterLayout &layout);

    const RegisterWindowKind m_kind;
    const RegisterMembers m_members;
};

} // namespace reports
