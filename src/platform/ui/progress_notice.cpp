#include "progress_notice.h"

#include "keys_back.h"

#include <QProgressDialog>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace platform::ui {

ProgressNotice::ProgressNotice(QString title, int delayMs)
    : m_title(std::move(title))
    , m_delayMs(delayMs)
{
    m_clock.start();
}

// The notice goes before the keys go back to the window that had them.
ProgressNotice::~ProgressNotice()
{
    m_dialog.reset();
}

void ProgressNotice::update(const QString &text, qint64 done, qint64 total)
{
    if (!m_dialog) {
        if (m_clock.elapsed() < m_delayMs)
            return;
        m_keysBack = std::make_unique<KeysBack>();
        m_dialog = std::make_unique<QProgressDialog>();
        m_dialog->setObjectName(u"ProgressNotice"_s);
        m_dialog->setWindowTitle(m_title);
        m_dialog->setCancelButtonText(u"Cancel"_s);
        m_dialog->setRange(0, 0);
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        // Cancel asks the work to stop, which it does at its next report, or not at all once it
        // can no longer be stopped: the notice stays, its Cancel done with, until the work ends.
        // The dialog hides itself on Cancel through a connection it makes by name, which only a
        // disconnection by name finds.
        QObject::disconnect(m_dialog.get(), SIGNAL(canceled()), m_dialog.get(), SLOT(cancel()));
        QObject::connect(m_dialog.get(), &QProgressDialog::canceled, [this] {
            if (m_wasCanceled)
                return;
            m_wasCanceled = true;
            if (auto *cancel = m_dialog->findChild<QPushButton *>())
                cancel->setEnabled(false);
            if (m_canceled)
                m_canceled();
        });
        m_dialog->show();
    }
    m_dialog->setLabelText(text);
    if (total > 0) {
        // The bar counts in thousandths, whatever the size of the work.
        m_dialog->setRange(0, 1000);
        m_dialog->setValue(int(std::min<qint64>(1000, done * 1000 / total)));
    }
}

bool ProgressNotice::wasCanceled() const
{
    return m_wasCanceled;
}

} // namespace platform::ui
