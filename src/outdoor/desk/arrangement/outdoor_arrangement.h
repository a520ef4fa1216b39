#pragma once

#include "window_arrangement.h"

#include <QList>

class QWidget;

namespace outdoor {

struct DeskControls;

// The general desk's arrangement (core::DeskArrangement::Outdoor): the serial frames with the
// date and time across the top, above the registration number; the remark under the patient and
// the charges; Tab follows the layout, with the row's tab moves. The other arrangements change
// the steps they need.
class OutdoorArrangement : public WindowArrangement
{
public:
    kit::DocumentDescription description(const core::OutdoorRules &rules) const override;
    void build(DeskHost &desk) override;
    void placeSerials(QFormLayout *top, QLayout *serials) const override;
    bool remarkWithPatient() const override { return false; }
    void laidOut(DeskHost &desk) const override;
    void tabOrder(DeskHost &desk) const override;
    void loaded(DeskHost &desk) const override;
    bool enterPicksReferringDoctor() const override { return true; }
    void entryCancelled() override {}

protected:
    // Where a desk's own Tab order goes from the remark: its charge button, the lines, the
    // discount, Modify, Save, Cancel and Close.
    static QList<QWidget *> fromTheRemark(const DeskControls &c, QWidget *charge);
};

} // namespace outdoor
