#include "range_lists.h"

#include "day_lists.h"
#include "view_store.h"

#include <core/registry/editions.h>

using namespace Qt::StringLiterals;

namespace views {

namespace {

// The age with the first letter of its unit ("25 Y").
QString shortAge(const QString &age, const QString &period)
{
    return age + u' ' + period.left(1);
}

QString visitDate(const ListedVisit &v)
{
    return v.day + u'/' + v.month + u'/' + v.year;
}

QString serialShown(const ListedVisit &v, const core::ViewRules &rules)
{
    return rules.listsRegNo ? v.regNo : v.snoYear;
}

} // namespace

QString investigationText(const QStringList &names)
{
    QString text;
    for (const QString &name : names) {
        text = text.trimmed();
        if (!text.isEmpty())
            text += u" , "_s;
        text += name;
    }
    return text;
}

ViewLayout clientLayout()
{
    return {{{u"Sr. No"_s, 500, leftAligned},
             {u"OPD No."_s, 800, leftAligned},
             {u"Date"_s, 1000, leftAligned},
             {u"Patient Name"_s, 2000, leftAligned, false, true},
             {u"Age"_s, 800, leftAligned},
             {u"Address"_s, 2000, leftAligned, false, true},
             {u"Bill Amount"_s, 1000, rightAligned, true},
             {u"Code"_s, 0},
             {u"OldPatientCode"_s, 0},
             {u"Client"_s, 1500},
             {u"Investigation"_s, 3000}},
            5};
}

QList<ViewRow> clientRows(const QList<ListedVisit> &visits, const core::ViewRules &rules)
{
    QList<ViewRow> rows;
    for (const ListedVisit &v : visits) {
        rows.append({{QString(),
                      serialShown(v, rules),
                      visitDate(v),
                      listedName(v.salutation, v.name),
                      shortAge(v.age, v.agePeriod),
                      v.add1,
                      QString(),
                      v.patientCode,
                      v.oldPatientCode,
                      v.clientName,
                      investigationText(v.investigations)},
                     {{6, v.billFees}}});
    }
    return rows;
}

ViewLayout investigationLayout()
{
    return {{{u"Sr. No"_s, 500, leftAligned},
             {u"OPD No."_s, 800, leftAligned},
             {u"Date"_s, 1000, leftAligned},
             {u"Patient Name"_s, 2000, leftAligned, false, true},
             {u"Fathers Name"_s, 1500},
             {u"Age"_s, 800, leftAligned},
             {u"Sex"_s, 500},
             {u"Address"_s, 2000, leftAligned, false, true},
             {u"Mobile"_s, 1000},
             {u"CT Score"_s, 700},
             {u"Bill Amount"_s, 1000, rightAligned, true},
             {u"Code"_s, 0},
             {u"OldPatientCode"_s, 0},
             {QString(), 0},
             {u"Investigation"_s, 3000}},
            7};
}

QList<ViewRow> investigationRows(const QList<ListedVisit> &visits, const core::ViewRules &rules)
{
    QList<ViewRow> rows;
    for (const ListedVisit &v : visits) {
        rows.append({{QString(),
                      serialShown(v, rules),
                      visitDate(v),
                      listedName(v.salutation, v.name),
                      v.fhName,
                      shortAge(v.age, v.agePeriod),
                      v.sex,
                      v.add1 + u' ' + v.add2,
                      v.add3,
                      QString(),
                      QString(),
                      v.patientCode,
                      v.oldPatientCode,
                      QString(),
                      investigationText(v.investigations)},
                     {{10, v.billFees}}});
    }
    return rows;
}

QList<platform::reportengine::ScratchLine> clientPrintLines(const QList<ListedVisit> &visits)
{
    QList<platform::reportengine::ScratchLine> lines;
    int number = 0;
    for (const ListedVisit &v : visits) {
        QString name = v.salutation + u' ' + v.name;
        if (!v.fhName.trimmed().isEmpty())
            name += u"  F/H: "_s + v.fhName;
        platform::reportengine::ScratchLine line;
        line.texts = {QString::number(++number),
                      visitDate(v),
                      v.snoYear,
                      name.trimmed().left(50),
                      v.sex,
                      shortAge(v.age, v.agePeriod),
                      QString(),
                      (v.add1 + u' ' + v.add2 + u' ' + v.add3).left(50),
                      investigationText(v.investigations).left(250)};
        line.col11 = v.billFees.rounded(2).toDouble();
        lines.append(line);
    }
    return lines;
}

} // namespace views
