#pragma once

#include "register_dispatch.h"

#include <platform/reportengine/rows.h>
#include <platform/reportengine/scratch.h>
#include <reports/ReportWindow.h>

#include <QDate>
#include <QSqlDatabase>

#include <optional>

namespace reports {

// What a feeder hands the register window after it has written crptFields (and, for the
// registers with the investigation summary, crptFields2).
struct RegisterMembers
{
    int intReportType = 0;
    QString strHeading; // the period, as the feeder formats it
};

// The rows a register window binds, read ahead on the connection that fed them: crptFields in the
// layout's order, and crptFields2 where the layout shows the investigation summary.
struct RegisterRows
{
    platform::reportengine::Rows fields;
    std::optional<platform::reportengine::Rows> fields2;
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
    // Without rows the window binds those of the program's connection when it builds.
    explicit RegisterWindow(RegisterWindowKind kind,
                            const RegisterMembers &members = {},
                            std::optional<RegisterRows> rows = std::nullopt,
                            QWidget *parent = nullptr);

    // The rows the window of the kind binds for the members, read from the connection's scratch
    // tables (spooled), the lines of crptFields from `lines` where they are given (written into
    // crptFields first where the layout orders them); none for a type the window does not lay
    // out.
    static std::optional<RegisterRows>
    readRows(const QSqlDatabase &db,
             RegisterWindowKind kind,
             const RegisterMembers &members,
             const std::optional<QList<platform::reportengine::ScratchLine>> &lines = std::nullopt);
    void setDocumentName(const RegisterName &name) { m_name = name; }

protected:
    void buildReport() override;

private:
    void applyLayout(const RegisterLayout &layout);
    void bindRows(const RegisterLayout &layout);

    const RegisterWindowKind m_kind;
    const RegisterMembers m_members;
    const std::optional<RegisterRows> m_rows;
    RegisterName m_name;
};

} // namespace reports
