#pragma once

#include "patient_intake.h"

#include <outdoor/desk_store.h>

#include <QSqlDatabase>

#include <optional>

namespace outdoor {

// The general desk's way (core::PatientTaking::Registered): a returning patient is copied from
// the first visit of the earlier serial typed, or brought by the registration number typed for a
// new visit; a first visit registers its patient. The other ways change the steps they need. Only
// the general desk copies the first visit's age period with the patient: every other desk keeps
// the period its box shows.
class RegisteredPatients : public PatientIntake
{
public:
    void describe(QList<kit::HeaderFrame> &frames, QList<kit::ModeRow> &modes) const override;
    QWidget *firstBox(const DeskControls &c) const override;
    void afterMode(DeskHost &desk, int mode) const override;
    void oldSerialLeft(DeskHost &desk) const override;
    void findPatient(DeskHost &desk) const override;
    void registrationNoLeft(DeskHost &desk, const QString &entered) const override;
    bool regNoLeft(DeskHost &desk) const override;
    void saveRules(SaveRules &rules) const override;

protected:
    // The earlier visit of the old serial's box; throws db::Error.
    virtual std::optional<EarlierVisit> earlierVisit(DeskHost &desk, const QSqlDatabase &db) const;
    // The first visit's patient as the new visit shows it, before it is shown: with the age
    // period the box shows.
    virtual void copying(const DeskHost &desk, Visit &patient) const;
    // After the first visit's patient and numbers are shown for the new visit.
    virtual void copied(DeskHost &desk, const StoredVisit &first) const;
    // Whether a first visit shows the patient code it expects (its save draws its own).
    virtual bool showsNextCode(const DeskHost &desk) const;
    // Whether a registration number typed may bring its patient now.
    virtual bool takesRegistrationNo(const DeskHost &desk) const;
    // A number registered without a visit: kept (its code taken) or wiped.
    virtual bool keepsRegistrationOnly() const { return false; }
    // The returning patient looked up, then the time and the monthly serial of a new visit where
    // none was found.
    void findThenExpect(DeskHost &desk) const;
};

} // namespace outdoor
