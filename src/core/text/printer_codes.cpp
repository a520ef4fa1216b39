/*
 * Looks up printer control strings by short name. The printer flag is tested before the lookup, so
 * other destinations get an empty text even for known names.
 */
#include "printer_codes.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace core {

namespace {

QString bytes(std::initializer_list<char16_t> codes)
{
    QString text;
    for (const char16_t code : codes)
        text += QChar(code);
    return text;
}

} // namespace

QString PrnCtrl(const QString &code, bool printer)
{
    if (!printer)
        return {};
    constexpr char16_t esc = 27;
    // Built once, on the first call for a printer. Keys must be upper case to be found, but
    // letters in the sequences keep their case: 'W' sets width and 'w' height. SO, EO and BO share
    // one sequence, so the off code of one also ends the others.
    static const QHash<QString, QString> codes{
        {u"CO"_s, bytes({15})},
        {u"COF"_s, bytes({18})},
        {u"DW"_s, bytes({esc, u'W', u'1'})},
        {u"DWF"_s, bytes({esc, u'W', u'0'})},
        {u"DH"_s, bytes({esc, u'w', u'1'})},
        {u"DHF"_s, bytes({esc, u'w', u'0'})},
        {u"SO"_s, bytes({esc, u'E'})},
        {u"SOF"_s, bytes({esc, u'F'})},
        {u"EO"_s, bytes({esc, u'E'})},
        {u"EOF"_s, bytes({esc, u'F'})},
        {u"E"_s, bytes({12})},
        {u"UO"_s, bytes({esc, u'-', u'1'})},
        {u"UOF"_s, bytes({esc, u'-', u'0'})},
        {u"BO"_s, bytes({esc, u'E'})},
        {u"BOF"_s, bytes({esc, u'F'})},
        {u"PRE"_s, bytes({esc, u't', u'1', esc, u'6'})},
    };
    // QHash::value gives an empty QString for a name that is not in the table.
    return codes.value(code.toUpper());
}

} // namespace core
