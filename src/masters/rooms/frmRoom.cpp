/*
 * Edits a room and, on saving, brings its beds in line with the range typed. The ward lives in two
 * places: the hidden code box belongs to the row, while txtRoomType only shows the name looked up
 * for that code or picked from the list. writeRow gives the room source the beds on screen before
 * the base class writes, so the source can save room and beds together; if the source wrote no
 * row, the form generates the beds itself.
 */
#include "frmRoom.h"

#include "bed_generation.h"
#include "room_source.h"

#include <core/calc/bed_events.h>
#include <core/data/lookups.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/data/master_source.h>
#include <kit/pick/frmHelpMasterList.h>
#include <masters/pick_list_box.h>
#include <platform/db/connection.h>
#include <platform/ui/named.h>

#include <QFormLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace kit;

namespace masters {

namespace {

// These numbers tie a field of the description to its box: txtField takes the same number that the
// field was declared with.
constexpr int codeBox = 0;
constexpr int nameBox = 1;
constexpr int shortNameBox = 2;
constexpr int rateBox = 3;
constexpr int wardCodeBox = 4;
constexpr int firstBox = 7;
constexpr int lastBox = 8;
const QString wardTable = u"RoomType"_s;

MasterDescription room()
{
    MasterDescription description;
    description.table = u"Room"_s;
    description.caption = u"Room "_s;
    description.fields = {
        hiddenText(codeBox, u"Code"_s, 10),
        textField(nameBox, u"Name"_s, frmRoom::tr("Name:"), 40),
        textField(shortNameBox, u"ShortName"_s, frmRoom::tr("Short Name:"), 6),
        hiddenText(wardCodeBox, u"RoomTypeCode"_s, 10),
        numberField(rateBox, u"Rate"_s, frmRoom::tr("Rate:"), 0),
        numberField(firstBox, u"RoomNo"_s, frmRoom::tr("Room No. Start:"), 0),
        numberField(lastBox, u"RoomNoLastNo"_s, frmRoom::tr("Room No End:"), 0),
        hiddenText(5, u"UserCode"_s, 10),
        hiddenText(6, u"UserName"_s, 12),
    };
    return description;
}

} // namespace

frmRoom::frmRoom(QWidget *parent)
    : MasterForm(room(), parent)
    , txtRoomType(ui::named(new QLineEdit, u"txtRoomType"_s))
{
    setObjectName(u"frmRoom"_s);
    // The picker makes itself a child of the box, so no pointer to it is kept.
    new PickListBox(txtRoomType, [this](int &keyAscii) { txtRoomType_KeyPress(keyAscii); });
    // After the name and the short name.
    detailLayout()->insertRow(2, tr("Room Type:"), txtRoomType);
    // Comes last, when txtRoomType exists and virtual calls reach the overrides of this class.
    Form_Load();
}

void frmRoom::openSources(const QSqlDatabase &cn)
{
    // Kept as a clsRoom as well as passed to setSources, because writeRow needs setBeds,
    // clearWritten and bedsWritten.
    m_room = new clsRoom(this);
    m_room->InitializeObj(u"Room"_s, cn);
    auto *list = new kit::clsMasterMsg(this);
    list->InitializeObj(u"Room"_s, cn);
    setSources(m_room, list);
}

void frmRoom::newRow()
{
    txtRoomType->clear();
}

// The ward's name beside the row; a code that names no ward shows nothing.
void frmRoom::rowShown()
{
    // Cleared before the early return, so a row without a ward does not keep the previous row's
    // ward name.
    txtRoomType->clear();
    const QString code = primary()->value(u"RoomTypeCode"_s).toString();
    if (code.trimmed().isEmpty())
        return;
    txtRoomType->setText(
        core::orEmpty::searchInConnection(wardTable, db::connection(), u"Code"_s, code, u"Name"_s)
            .toString());
}

void frmRoom::cancelRow()
{
    // The base class cancels first; rowShown then takes the ward name from the row's stored code
    // again.
    MasterForm::cancelRow();
    rowShown();
}

void frmRoom::checkOwnRules(Findings &findings)
{
    // Code and name are blanked together in both directions, so a name without a code, or a code
    // without a name, fails the check instead of being saved.
    if (txtField(wardCodeBox)->text().trimmed().isEmpty())
        txtRoomType->clear();
    if (txtRoomType->text().trimmed().isEmpty()) {
        txtField(wardCodeBox)->clear();
        findings.fail(tr("Room Type cannot be blank"), txtRoomType);
    }
    for (const int box : {firstBox, lastBox}) {
        if (!bedNumber(core::Val(txtField(box)->text()))) {
            findings.fail(tr("Bed numbers cannot be above %1").arg(highestBedNumber),
                          txtField(box));
            // One message is enough: if the first number is out of range, the last is not tested.
            break;
        }
    }
}

// The two numbers are kept whole, as the beds are numbered.
void frmRoom::beforeWrite()
{
    // Uses the same rounding as bedsOnScreen, so the row stores the numbers its beds get: 2.5
    // becomes 2 and 3.5 becomes 4. An empty box stays empty.
    for (const int box : {firstBox, lastBox}) {
        if (!txtField(box)->text().isEmpty())
            txtField(box)->setText(
                QString::number(bedNumber(core::Val(txtField(box)->text())).value_or(0)));
    }
}

RoomBeds frmRoom::bedsOnScreen() const
{
    const auto &globals = core::globals();
    // The values follow the member order of RoomBeds. Several neighbours are all strings, so a
    // swap, for instance of user code and user name, would still compile. The user is the one of
    // the session, not the one in the row's hidden boxes.
    return {txtField(codeBox)->text(),
            txtField(nameBox)->text(),
            txtField(shortNameBox)->text(),
            core::Money::leadingAmount(txtField(rateBox)->text()),
            bedNumber(core::Val(txtField(firstBox)->text())).value_or(0),
            bedNumber(core::Val(txtField(lastBox)->text())).value_or(0),
            globals.gstrUserCode,
            globals.gstrUserName};
}

void frmRoom::writeRow()
{
    m_room->setBeds(bedsOnScreen());
    // The flag stays set after an earlier save; without this reset an unchanged room would look
    // written and its beds would be skipped.
    m_room->clearWritten();
    MasterForm::writeRow();
    // A room saved unchanged still has its beds brought in line with its range.
    if (!m_room->bedsWritten()) {
        // If this throws for an occupied bed, no change is announced.
        generateBeds(db::connection(), bedsOnScreen());
        core::notifyBedsChanged();
    }
}

void frmRoom::txtRoomType_KeyPress(int &KeyAscii)
{
    ShowMasterPickList(KeyAscii, wardTable, txtField(wardCodeBox), txtRoomType, nullptr);
}

} // namespace masters
