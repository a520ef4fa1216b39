#pragma once

#include <indoor/admission/admission_layout.h>
#include <support/widgets.h>

#include <QLineEdit>
#include <QString>
#include <QWidget>

// The admission windows' tests: a window's row by its form name, and its controls by name.
namespace admission {

inline const indoor::AdmissionVariant &variantOf(const QString &form)
{
    if (form == QLatin1String("frmIndoorPatientDirect"))
        return indoor::directAdmission();
    if (form == QLatin1String("frmMIndoorPatient"))
        return indoor::searchAdmission();
    if (form == QLatin1String("frmIndoorPatientBrisvane"))
        return indoor::brisvaneAdmission();
    return indoor::generalAdmission();
}

template<typename T = QLineEdit>
T *control(QWidget &form, const QString &name)
{
    return support::child<T>(form, name);
}

} // namespace admission
