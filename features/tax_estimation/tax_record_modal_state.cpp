/*
 * Starts a record modal's first load when the context and a non-zero id are both present,
 * whichever comes last.
 */
#include "tax_record_modal_state.h"

#include <QJSValue>
#include <QVariantMap>

using namespace Qt::StringLiterals;

TaxRecordModalState::TaxRecordModalState(QObject* parent)
    : PageState(parent)
{
}

void TaxRecordModalState::load()
{
    loadTask();
}

QCoro::Task<> TaxRecordModalState::loadTask()
{
    // Does nothing here; a kind of modal overrides it with its own fetch.
    co_return;
}

void TaxRecordModalState::contextReady()
{
    startOnce();
}

void TaxRecordModalState::givenChanged()
{
    Q_EMIT stateChanged();
    startOnce();
}

void TaxRecordModalState::startOnce()
{
    if (!m_started && context() && givenId() != 0) {
        // Set before load(), so a later id change signals the view but starts no second load.
        m_started = true;
        load();
    }
}

qint64 TaxRecordModalState::idOfValue(const QVariant& value)
{
    QVariant plain = value;
    // A QML object can arrive wrapped in a QJSValue, which is unwrapped to read its map. Without
    // an "id" the result is 0, which means none.
    if (plain.canConvert<QJSValue>())
        plain = plain.value<QJSValue>().toVariant();
    return plain.toMap().value(u"id"_s).toLongLong();
}

#include "moc_tax_record_modal_state.cpp"
