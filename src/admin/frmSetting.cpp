/*
 * Edits two settings with different homes: the Hindi font name, stored in the database, and this
 * computer's raw printer port, kept by the print library. setForm() switches between viewing and
 * editing, and m_editing tells reject() which of the two applies. Saving checks the port, stores
 * the font and then sets the port, going back to viewing only when all of that succeeded.
 */
#include "frmSetting.h"

#include <core/session/company_store.h>
#include <kit/entry/save_checks.h>
#include <kit/save.h>
#include <platform/db/connection.h>
#include <platform/print/raw_port.h>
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

using namespace Qt::StringLiterals;
using namespace platform;

using namespace core;

namespace admin {

namespace {

// Gives the chosen family, or nothing when the dialog is cancelled. Size and style picked there
// are dropped, as only the name is kept.
std::optional<QString> systemFontDialog(QWidget *parent, const QString &current)
{
    bool chosen = false;
    // On cancel getFont() returns the font it was given, so the returned font alone cannot show
    // whether the user chose; the flag does.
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
    , txtRawPort(ui::named(new QLineEdit, u"txtRawPort"_s))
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
    auto *portLabel = new QLabel(tr("Dot-matrix printer &port of this computer:"));
    portLabel->setBuddy(txtRawPort);
    frame->addSpacing(6);
    frame->addWidget(portLabel);
    frame->addWidget(txtRawPort);
    auto *portHint = new QLabel(tr("A device such as %1, a file, or a printer queue as cups:NAME")
                                    .arg(print::defaultRawPort()));
    // Disabled only for the greyed look of a hint; it stays grey while the group is enabled for
    // editing.
    portHint->setEnabled(false);
    frame->addWidget(portHint);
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

// Escape and the title bar's close button both arrive here. While editing they only end the
// editing, and the window stays open; a second one closes it.
void frmSetting::reject()
{
    if (m_editing)
        setForm(false);
    else
        QDialog::reject();
}

void frmSetting::setForm(bool editing)
{
    // Must match the buttons shown, because reject() decides by it.
    m_editing = editing;
    cmdSave->setVisible(editing);
    cmdCancel->setVisible(editing);
    cmdModify->setVisible(!editing);
    cmdClose->setVisible(!editing);
    (editing ? cmdSave : cmdModify)->setDefault(true);
    // Disabling the group disables everything in it, so both boxes and the font button need no
    // handling of their own.
    fraSetting->setEnabled(editing);
}

void frmSetting::FillSetting()
{
    // A failed read, or no stored name, leaves the font box as it is. The port is read outside the
    // guard, so it is filled in either way.
    ui::guard(u"FillSetting"_s, [this] {
        if (const auto name = readHindiFontName(db::connection()))
            txtHindiFontName->setText(*name);
    });
    txtRawPort->setText(print::rawPortPath());
}

// A cancelled font dialog leaves the box as it was.
void frmSetting::cmdFont_Click()
{
    if (const auto family = m_chooseFont(this, txtHindiFontName->text()))
        txtHindiFontName->setText(*family);
}

bool frmSetting::saveSetting()
{
    // The port is checked before anything is stored, so a bad port leaves the font name unsaved
    // too. An empty string from rawPortProblem() means the port is acceptable.
    kit::SaveChecks checks;
    if (const QString problem = print::rawPortProblem(txtRawPort->text()); !problem.isEmpty())
        checks.fail(problem, txtRawPort);
    if (!checks.report())
        return false;
    if (!kit::saveWith(u"saveSetting"_s,
                       [this] { saveHindiFontName(db::connection(), txtHindiFontName->text()); }))
        return false;
    // Comes after the database save, so when that fails the port in use is unchanged as well.
    print::setRawPortPath(txtRawPort->text());
    // Read back so that the box shows the port as the print library now reports it, not merely as
    // it was typed.
    txtRawPort->setText(print::rawPortPath());
    return true;
}

void frmSetting::cmdSave_Click()
{
    // After a refusal or a failed save the window stays in editing, with the entries still there
    // to correct.
    if (saveSetting())
        setForm(false);
}

} // namespace admin
