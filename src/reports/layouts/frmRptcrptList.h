#pragma once

#include "list_layouts.h"

#include <reports/ReportWindow.h>

namespace reports {

// A list on the template crptList: the final-bill list of a discharge range and the
// investigation register of the views. The opener writes the lines into crptFields and hands
// over the title; the window lays the list out for its type and binds the lines once, when it
// first shows.
class frmRptcrptList final : public ReportWindow
{
    Q_OBJECT

public:
    explicit frmRptcrptList(const ListMembers &members = {}, QWidget *parent = nullptr);

protected:
    void buildReport() override;

private:
    const ListMembers m_members;
};

} // namespace reports
