#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace platform::print {
struct PagedDocument;
}

namespace clinical {

// What the printed prescription takes from the pad rather than from the stored rows.
struct PadHeader
{
    QString name;
    QDate date;
    QString serial;
    QString age;
    QString agePeriod;
};

// The printed prescription of a visit as lines of text: a line's items are at their positions
// (twips from the left edge); an empty line list with rule set is a horizontal rule.
struct PrintedLine
{
    QList<std::pair<int, QString>> items;
    bool rule = false;
};

QList<PrintedLine> prescriptionLines(const QString &visitCode, const PadHeader &header);
// The lines as an A4 document, in pages as many as they take.
platform::print::PagedDocument prescriptionDocument(const QList<PrintedLine> &lines);
// Prints the saved prescription of the visit on the printer; failures go to the error box.
void printPrescription(const QString &visitCode, const PadHeader &header);

} // namespace clinical
