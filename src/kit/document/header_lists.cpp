#include "header_lists.h"

#include "field_values.h"

#include <core/data/list_store.h>
#include <core/data/lookups.h>
#include <kit/entry/choice_lists.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/entry_list.h>
#include <platform/db/connection.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

ListSource masterNameList(const QString &field, const QString &table)
{
    ListSource source{field, nullptr, {}, {}};
    source.rows = [table](const QSqlDatabase &db) {
        QList<DataCombo::Row> rows;
        const auto listed = core::readListRows(
            db, core::mainHelpStatement(table, u"Name"_s, {}), {}, u"Name"_s, u"Code"_s, false);
        for (const auto &row : listed)
            rows.append({row.code, row.description});
        return rows;
    };
    return source;
}

HeaderLists::HeaderLists(QWidget *window,
                         const QList<ListSource> &lists,
                         const QList<CodeNameField> &codeNames,
                         const QList<PickedField> &picks)
    : m_window(window)
    , m_lists(lists)
    , m_codeNames(codeNames)
{
    for (const PickedField &pick : picks) {
        auto *nameBox = window->findChild<QLineEdit *>(pick.nameField);
        auto *codeBox = window->findChild<QLineEdit *>(pick.codeField);
        nameBox->setMaxLength(pick.maxLength);
        typeInCapitals(nameBox);
        selectWholeTextOnFocus(nameBox);
        codeBox->hide();
        auto *list = MasterPicker::makeList(window, pick.list);
        list->setStyleSheet(u"QTableWidget { font: bold 9pt \"Arial\"; color: palette(base);"
                            " background: blue; } QTableWidget::item:selected { color: blue;"
                            " background: palette(base); }"_s);
        auto *picker = new MasterPicker(nameBox, list, pick.options);
        picker->writeCodeTo(codeBox);
        m_picks << picker;
    }
}

void HeaderLists::fill() const
{
    ui::guard(u"Form_Load"_s, [this] {
        const auto cn = db::connection();
        for (const ListSource &source : m_lists) {
            auto *data = m_window->findChild<DataCombo *>(source.field);
            if (data && source.rows) {
                data->setRows(source.rows(cn));
                continue;
            }
            auto *list = m_window->findChild<QComboBox *>(source.field);
            if (!list)
                continue;
            if (source.entries) {
                fillEntries(list, source.entries(cn));
            } else {
                list->clear();
                if (source.fixed)
                    source.fixed(list);
            }
            if (list->isEditable())
                list->setCurrentIndex(-1);
        }
    });
}

void HeaderLists::fillPicks() const
{
    for (MasterPicker *pick : m_picks)
        pick->fill(db::connection());
}

void HeaderLists::showCodeNames() const
{
    ui::guard(u"showCodeNames"_s, [this] {
        const auto cn = db::connection();
        for (const CodeNameField &named : m_codeNames) {
            auto *code = m_window->findChild<QWidget *>(named.codeField);
            auto *name = m_window->findChild<QWidget *>(named.nameField);
            if (!code || !name)
                continue;
            // A picked name box clears its code box when its text changes: the code is put back.
            const QVariant held = fieldValue(code);
            setFieldValue(name, core::nameOfCode(cn, named.table, held.toString()));
            setFieldValue(code, held);
        }
    });
}

void HeaderLists::takeKnownName(const QString &nameField) const
{
    for (const CodeNameField &named : m_codeNames) {
        auto *list = m_window->findChild<QComboBox *>(named.nameField);
        auto *code = m_window->findChild<QLineEdit *>(named.codeField);
        if (named.nameField != nameField || !list || !code)
            continue;
        code->clear();
        if (!takeKnownEntry(list, true) || !named.codeOfName)
            return;
        ui::guard(u"takeKnownName"_s,
                  [&] { code->setText(named.codeOfName(db::connection(), list->currentText())); });
        return;
    }
}

bool HeaderLists::settlePicks() const
{
    for (MasterPicker *pick : m_picks) {
        if (!pick->leave())
            return false;
    }
    return true;
}

} // namespace kit
