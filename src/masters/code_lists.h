#pragma once

#include "combo_master_form.h"

#include <QList>
#include <QString>

// The code lists of the medicine and examination masters: small master windows of one shape,
// each on its own table and under its own title.
namespace masters {

struct CodeList
{
    QString form;
    QString table;
    QString title; // what the mode word follows, with its blanks ("Compound Qty ")
};

const QList<CodeList> &codeLists();
const CodeList &codeList(const QString &form);

// The master design with the code-list options: no facility code, so every user adds and
// modifies; no Delete; the window-level arrow keys stop after the first Add. The fields are
// the window's own, Code as txtFields(0) and Name as txtFields(1) among them.
kit::MasterDescription codeListDescription(const QString &form,
                                           const QList<kit::MasterField> &fields);

// The name box of every code list: "Name:", at most 50 characters.
kit::MasterField codeListName(const QString &caption = QStringLiteral("Name:"));

// The medicine windows: Name, Short Name (required but in the medicine master), the hidden
// medicine type code txtFields(3) and, in the medicine master where the edition keeps one, the
// Opening Qty txtFields(7).
kit::MasterDescription medicineDescription(const QString &form, bool master);
// Their list of medicine types, by name.
ComboMasterForm::ComboList medicineTypeList();

} // namespace masters
