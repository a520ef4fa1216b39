#include "frmSetting.h"

#include <core/session/company_store.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <kit/save.h>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace core;

namespace admin {

namespace {

std::optional<QString> systemFontDialog(QWidget *parent, const QString &current)
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, QFont(current), parent);
    if (!chosen)
        return std::nullopt;
    return font.family();
}

} // namespace

frmSetting::frmSetting(QWidget *parent)
    : QDialog(parent)
    , m_chooseFont(systemFontDialog)
    , fraSetting(ui::named(new QGroupBox, u"fraSetting"_s))
    , txtHindiFontName(ui::named(new QLineEdit, u"txtHindiFontName"_s))
    , cmdFont(ui::named(new QPushButton(u"..."_s), u"cmdFont"_s))
    , cmdModify(ui::named(new QPushButton(tr("&Modify")), u"cmdModify"_s))
    , cmdSave(ui::named(new QPushButton(tr("&Save")), u"cmdSave"_s))
    , cmdCancel(ui::named(new QPushButton(tr("&Cancel")), u"cmdCancel"_s))
    , cmdClose(ui::named(new QPushButton(tr("&Close")), u"cmdClose"_s))
{
    setObjectName(u"frmSetting"_s);
    setWindowTitle(tr("Setting"));
    auto font = new QHBoxLayout;
    font->addWidget(txtHindiFontName);
    font->addWidget(cmdFont);
    auto frame = new QVBoxLayout(fraSetting);
    frame->addWidget(new QLabel(tr("Hindi Font:")));
    frame->addLayout(font);
    auto layout = new QVBoxLayout(this);
    layout->addWidget(fraSetting);
    layout->addLayout(ui::buttonRow({cmdModify, cmdSave, cmdCancel, cmdClose}));

    connect(cmdModify, &QPushButton::clicked, this, [this] { setForm(true); });
    connect(cmdFont, &QPushButton::clicked, this, &frmSetting::cmdFont_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmSetting::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { setForm(false); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    FillSetting();
    setForm(false);
}

void frmSetting::reject()
{
    if (m_editing)
        setForm(false);
    else
        QDialog::reject();
}

void frmSetting::setForm(bool editing)
{
    m_editing = editing;
    cmdSave->setVisible(editing);
    cmdCancel->setVisible(editing);
    cmdModify->setVisible(!editing);
    cmdClose->setVisible(!editing);
    (editing ? cmdSave : cmdModify)->setDefault(true);
    fraSetting->setEnabled(editing);
}

void frmSetting::FillSetting()
{
    ui::guard(u"FillSetting"_s, [this] {
        if (const auto name = readHindiFontName(db::connection()))
            txtHindiFontName->setText(*name);
    });
}

// A cancelled font dialog leaves the box as it was.
void frmSetting::cmdFont_Click()
{
    if (const auto family = m_chooseFont(this, txtHindiFontName->text()))
        txtHindiFontName->setText(*family);
}

bool frmSetting::saveSetting()
{
    return kit::saveWith(u"saveSetting"_s,
                         [this] { saveHindiFontName(db::connection(), txtHindiFontName->text()); });
}

void frmSetting::cmdSave_Click()
{
    if (saveSetting())
        setForm(false);
}

} // namespace admin
