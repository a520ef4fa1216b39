#pragma once

#include "admission_store.h"

#include <QDate>
#include <QStringList>

namespace reports {

class PageWriter;

// The admission sheet (document 10): the admission particulars with room for the doctor's
// notes on page one, the consent paragraphs on page two. It sets its own page width.
void PrintIndoorPatientDetail(PageWriter &writer,
                              const std::optional<Admission> &admission,
                              const QDate &today);

// The consent paragraphs broken and justified to the width, ending with an empty line.
QStringList consentLines(int width);

} // namespace reports
