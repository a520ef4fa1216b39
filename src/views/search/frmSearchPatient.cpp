/*
 * Collects the criteria of a patient search and runs the search in the background, so the dialog
 * stays usable. One form serves two dialogs, which differ by their row of rules. SearchOutDoor
 * copies the input into a SearchRun, whose task reads visits or stays, gathers them in Batches and
 * posts them to the window's thread. There the first batch opens the result window and later ones
 * are added to it. A run belongs to the application object, not to the form, so it can outlast the
 * dialog that started it.
 */
#include "frmSearchPatient.h"

#include "frmSearchResult.h"
#include "search_store.h"

#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <kit/date_box.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/window_placement.h>
#include <platform/db/connection.h>
#include <platform/ui/background.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

namespace {

// clang-format off
const SearchDialogRules searchDialogs[] = {
    // form                        relative first  capitals hindi  discharge nameAlways staysOnly
    {u"frmSearchPatient",          false,   false, true,    false, false,    true,      false},
    {u"frmSearchPatientBrisvane",  true,    true,  false,   true,  true,     false,     true},
};
// clang-format on

QDateEdit *datePicker(const QString &name)
{
    auto *picker = ui::named(new kit::DateBox, name);
    picker->setCalendarPopup(true);
    // Starts on the session's day, which the search also carries along, and not on the clock's.
    picker->setDate(core::globals().gdtmToday);
    return picker;
}

} // namespace

// The two accessors pick their rules by position, so the order of the rows in searchDialogs must
// not change.
const SearchDialogRules &generalSearch()
{
    return searchDialogs[0];
}

const SearchDialogRules &enquirySearch()
{
    return searchDialogs[1];
}

// The relative and address boxes exist only under relativeAndAddress and are null otherwise; code
// that touches them has to test that rule first, as SearchOutDoor does.
frmSearchPatient::frmSearchPatient(const SearchDialogRules &rules, QWidget *parent)
    : QWidget(parent)
    , m_rules(rules)
    , txtName(ui::named(new QLineEdit, u"txtName"_s))
    , txtFHName(rules.relativeAndAddress ? ui::named(new QLineEdit, u"txtFHName"_s) : nullptr)
    , txtAddress(rules.relativeAndAddress ? ui::named(new QLineEdit, u"txtAddress"_s) : nullptr)
    , dtpFromDate(datePicker(u"dtpFromDate"_s))
    , dtpToDate(datePicker(u"dtpToDate"_s))
    , cmdSearch(ui::commandButton(tr("&Search"), u"cmdSearch"_s, QStyle::SP_FileDialogContentsView))
    , cmdCancel(ui::commandButton(tr("&Close"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
{
    const QString form = QString::fromUtf16(rules.form);
    setObjectName(form);
    core::setFormName(this, form);
    setWindowTitle(tr("Search Patient"));
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Patient Name:"), txtName);
    QList<QLineEdit *> boxes{txtName};
    if (rules.relativeAndAddress) {
        layout->addRow(tr("F/H Name:"), txtFHName);
        layout->addRow(tr("Address:"), txtAddress);
        boxes << txtFHName << txtAddress;
    }
    auto *dates = new QHBoxLayout;
    dates->addWidget(dtpFromDate);
    dates->addWidget(new QLabel(tr("To:")));
    dates->addWidget(dtpToDate);
    dates->addStretch();
    layout->addRow(tr("Date From:"), dates);
    layout->addRow(ui::buttonRow({cmdSearch, cmdCancel}));
    const QString hindi = core::globals().gstrHindiFontName.trimmed();
    for (QLineEdit *box : std::as_const(boxes)) {
        box->setMinimumWidth(300);
        kit::selectWholeTextOnFocus(box);
        // A blank font name leaves the boxes in their normal font.
        if (rules.hindiFont && !hindi.isEmpty())
            box->setFont(QFont(hindi, 12));
    }
    if (rules.capitals)
        kit::typeInCapitals(txtName);
    connect(cmdSearch, &QPushButton::clicked, this, &frmSearchPatient::SearchOutDoor);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { kit::closeWindow(this); });
    txtName->setFocus();
    // A worker that cannot be made does not keep the dialog from opening.
    try {
        m_worker = new ui::BackgroundWorker;
    } catch (const std::exception &) {
        // Not the program's own connection: each search opens one of its own.
    }
}

frmSearchPatient::~frmSearchPatient()
{
    if (m_worker)
        m_worker->retire(); // once the search it reads has ended
}

namespace {

// Set on a search once it has ended (it goes a moment later).
constexpr char endedProperty[] = "searchEnded";

// Rows found are handed to the window's thread as they come until a screenful is, then this often.
constexpr qint64 handOverMs = 40;
constexpr qsizetype screenful = 30;

// Gathers what a search finds and hands it over: each of a screenful at once, then those found in
// each interval.
template<typename Found>
class Batches
{
public:
    explicit Batches(std::function<void(QList<Found> &&)> send)
        : m_send(std::move(send))
    {}
    // With rows 1 to 30 sent singly, suppose row 31 comes 15 ms after row 30 and row 32 at 45 ms:
    // row 31 waits, then both go together. No timer runs, so a waiting row leaves with a later one
    // or with the final flush. The count is tested first, which means the clock has been started
    // by an earlier flush before it is ever read.
    void add(Found &&found)
    {
        m_batch.append(std::move(found));
        if (++m_count <= screenful || m_clock.elapsed() >= handOverMs)
            flush();
    }
    // An empty batch is not sent, so a search that finds nothing never opens a result window.
    void flush()
    {
        if (m_batch.isEmpty())
            return;
        m_send(std::exchange(m_batch, {}));
        m_clock.restart();
    }

private:
    std::function<void(QList<Found> &&)> m_send;
    QList<Found> m_batch;
    QElapsedTimer m_clock;
    qsizetype m_count = 0;
};

// One search: read off the window's thread, its rows into a result window of its own, opened for
// the first of them; closing that window stops it. It goes when it has ended.
class SearchRun final : public QObject
{
public:
    SearchRun(const SearchCriteria &criteria,
              const SearchDialogRules &rules,
              ui::BackgroundWorker *worker)
        : QObject(QCoreApplication::instance()) // ended with the program at the latest
        , m_hindiFont(rules.hindiFont)
        , m_hindiNames(rules.hindiFont && !core::globals().gstrHindiFontName.trimmed().isEmpty())
        , m_dischargeDate(rules.dischargeDate)
    {
        // Stays are read only when both the dialog's rule and the edition ask for it; the general
        // search has the rule off and therefore reads visits in every edition.
        const bool visits =
            !(rules.editionStaysOnly && core::currentEdition().enquiryFindsStaysOnly);
        // Criteria and session are captured by value, here on the window's thread: the form may be
        // gone, or the session changed, while the task still reads.
        m_task = new ui::BackgroundTask(
            [this, criteria, visits, session = core::globals()](
                const QSqlDatabase &db, ui::Progress &progress, const auto &post) {
                const core::GlobalsSnapshot snapshot(session); // the session as it was
                if (visits)
                    read<FoundVisit>(db, criteria, progress, post, streamVisits);
                read<FoundStay>(db, criteria, progress, post, streamStays);
            },
            [this](std::exception_ptr failure) { ended(failure); },
            this,
            worker);
    }

private:
    template<typename Found, typename Stream>
    void read(const QSqlDatabase &db,
              const SearchCriteria &criteria,
              ui::Progress &progress,
              const ui::BackgroundTask::Post &post,
              Stream stream)
    {
        // The rows are moved into the posted call, which runs later on the window's thread; the
        // type of Found selects the matching show.
        Batches<Found> batches([this, &post](QList<Found> &&found) {
            post([this, found = std::move(found)] { show(found); });
        });
        stream(db, criteria, [&](Found &&one) {
            progress.check();
            batches.add(std::move(one));
        });
        // Sends what came in after the last hand-over, which would otherwise be lost.
        batches.flush();
    }

    // m_opened records the attempt, not its success. If the window could not be opened or has been
    // closed since, null is returned and further rows are dropped instead of opening a second
    // window.
    frmSearchResult *result()
    {
        if (!m_opened) {
            m_opened = true;
            m_result = qobject_cast<frmSearchResult *>(core::openWindow(u"frmSearchResult"_s));
            if (m_result)
                connect(m_result, &QObject::destroyed, m_task, &ui::BackgroundTask::cancel);
        }
        return m_result;
    }
    void show(const QList<FoundVisit> &visits)
    {
        if (frmSearchResult *window = result())
            window->addVisits(visits, m_hindiNames);
    }
    void show(const QList<FoundStay> &stays)
    {
        if (frmSearchResult *window = result())
            window->addStays(stays, m_hindiNames, m_dischargeDate);
    }
    void ended(const std::exception_ptr &failure)
    {
        // The object lives on until the event loop deletes it, so the property marks the end at
        // once for searching().
        setProperty(endedProperty, true);
        deleteLater();
        // A failure is rethrown inside the guard, and the return keeps it from also being
        // announced as an empty result.
        if (failure) {
            ui::guard(u"SearchOutDoor"_s, [&failure] { std::rethrow_exception(failure); });
            return;
        }
        if (!m_opened)
            ui::messages().information(frmSearchPatient::tr("Nothing To Show"));
        else if (m_result && m_hindiFont)
            m_result->setHindiFont();
    }

    const bool m_hindiFont;
    const bool m_hindiNames;
    const bool m_dischargeDate;
    ui::BackgroundTask *m_task = nullptr;
    // Becomes null by itself when the result window is destroyed, so rows still on their way do
    // not reach a dead window.
    QPointer<frmSearchResult> m_result;
    bool m_opened = false;
};

} // namespace

void frmSearchPatient::SearchOutDoor()
{
    SearchCriteria criteria;
    criteria.name = txtName->text().trimmed();
    if (m_rules.relativeAndAddress) {
        criteria.fhName = txtFHName->text().trimmed();
        criteria.address = txtAddress->text().trimmed();
    }
    criteria.from = dtpFromDate->date();
    criteria.to = dtpToDate->date();
    criteria.nameAlways = m_rules.nameAlways;
    criteria.firstVisitName = m_rules.firstVisitName;
    // An earlier run is not stopped here; it goes on under the application object, and searching()
    // then speaks of the newest one.
    m_search = new SearchRun(criteria, m_rules, m_worker);
}

bool frmSearchPatient::searching() const
{
    // The pointer alone is not enough, since an ended run still exists for a moment before its
    // deferred deletion.
    return m_search && !m_search->property(endedProperty).toBool();
}

} // namespace views
