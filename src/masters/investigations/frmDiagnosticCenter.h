#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The diagnostic centres: name, a short name no other centre bears and a discount rate of at
// most 100 per cent. Governed by the rights on facility M7.
class frmDiagnosticCenter final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmDiagnosticCenter(QWidget *parent = nullptr);

    // Whether another centre than the one in the code box bears the short name, whatever the
    // case of its letters. A lookup that fails is reported and counts the name as free; the
    // database's unique index still refuses a second centre with it.
    bool chkDuplicateShortName(const QString &shortName);

protected:
    void checkOwnRules(Findings &findings) override;
};

} // namespace masters
