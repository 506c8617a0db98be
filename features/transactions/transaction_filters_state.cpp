/*
 * Keeps what is being edited in the advanced filters modal and hands it back to the code that
 * opened it. showTxFiltersModal() puts the current filters in a holder, passes that holder to the
 * QML body and waits. Choices and dates go straight into m_working, while the contact and the
 * amounts stay as typed text until applied() merges them. apply() writes the merged filters to the
 * holder and then signals; the opener reads the holder only when the modal answers true.
 */
#include "transaction_filters_state.h"

#include "core/i18n.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

QString txBoundText(const std::optional<double>& bound)
{
    return bound ? QString::number(*bound, 'f', 2) : QString();
}

TransactionFiltersState::TransactionFiltersState(QObject* parent)
    : PageState(parent)
{
}

void TransactionFiltersState::setHolder(TransactionFiltersHolder* holder)
{
    // Setting the same holder again must not restart the editing, which would throw away the
    // changes made so far.
    if (m_holder == holder)
        return;
    // The pointer is not owned: the holder belongs to the showTxFiltersModal() call that waits on
    // the modal.
    m_holder = holder;
    if (holder)
        start(holder->value);
    // start() has already signalled for a new holder; this covers a null one, which leaves the
    // working filters as they were.
    Q_EMIT changed();
}

void TransactionFiltersState::start(const TxFilters& filters)
{
    m_working = filters;
    m_contact = filters.contact;
    // The amounts become text at once, 12.5 as "12.50", so that the fields can hold half-typed
    // input without touching m_working.
    m_min = txBoundText(filters.minAmount);
    m_max = txBoundText(filters.maxAmount);
    Q_EMIT changed();
}

void TransactionFiltersState::selectSection(int section)
{
    if (section < 0 || section > 6 || section == m_section)
        return;
    m_section = section;
    Q_EMIT changed();
}

void TransactionFiltersState::setContactText(const QString& text)
{
    if (text == m_contact)
        return;
    m_contact = text;
    Q_EMIT changed();
}

void TransactionFiltersState::setMinText(const QString& text)
{
    if (text == m_min)
        return;
    m_min = text;
    Q_EMIT changed();
}

void TransactionFiltersState::setMaxText(const QString& text)
{
    if (text == m_max)
        return;
    m_max = text;
    Q_EMIT changed();
}

int TransactionFiltersState::countFor(int section) const
{
    // The counts read m_working, not the texts being typed, so the contact and amount markers
    // change with start() and reset() but not on each keystroke.
    const TxFilters& f = m_working;
    switch (section) {
    case 0:
        return f.from || f.to ? 1 : 0;
    case 1:
        return f.direction != "all"_L1 ? 1 : 0;
    case 2:
        return f.paymentTypeId ? 1 : 0;
    case 3:
        return f.source != "all"_L1 ? 1 : 0;
    case 4:
        return f.contact.trimmed().isEmpty() ? 0 : 1;
    case 5:
        return f.document != "all"_L1 ? 1 : 0;
    case 6:
        return f.minAmount || f.maxAmount ? 1 : 0;
    default:
        return 0;
    }
}

QVariantList TransactionFiltersState::counts() const
{
    QVariantList out;
    // The position in the list is the section number, so this bound goes with the 0 to 6 range of
    // selectSection() and the cases of countFor().
    for (int i = 0; i < 7; ++i)
        out.append(countFor(i));
    return out;
}

void TransactionFiltersState::change(const TxFilters& filters)
{
    // The typed contact and amounts are left alone here; choosing a direction doesn't lose a
    // half-written amount.
    m_working = filters;
    Q_EMIT changed();
}

void TransactionFiltersState::setDirection(const QString& direction)
{
    change(m_working.copyWith({ .direction = direction }));
}

void TransactionFiltersState::setSource(const QString& source)
{
    change(m_working.copyWith({ .source = source }));
}

void TransactionFiltersState::setDocument(const QString& document)
{
    change(m_working.copyWith({ .document = document }));
}

void TransactionFiltersState::setPaymentType(const QVariant& id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // An invalid or null value, or text that isn't a number, clears the type; an id of 0 is kept
    // as an id.
    if (id.isValid() && !id.isNull() && ok)
        change(m_working.copyWith({ .paymentTypeId = value }));
    else
        change(m_working.copyWith({ .clearPaymentType = true }));
}

void TransactionFiltersState::setFrom(const QDate& date)
{
    change(date.isValid() ? m_working.copyWith({ .from = date }) : m_working.copyWith({ .clearFrom = true }));
}

void TransactionFiltersState::setTo(const QDate& date)
{
    change(date.isValid() ? m_working.copyWith({ .to = date }) : m_working.copyWith({ .clearTo = true }));
}

void TransactionFiltersState::reset()
{
    // The texts are emptied along with the filters, or applied() would bring the old ones back.
    // The holder isn't touched until apply().
    m_working = TxFilters();
    m_contact.clear();
    m_min.clear();
    m_max.clear();
    Q_EMIT changed();
}

TxFilters TransactionFiltersState::applied() const
{
    const auto read = [](const QString& text) -> std::optional<double> {
        bool ok = false;
        // A decimal comma is accepted: "12,50" is read as 12.5. The text is copied first because
        // replace() works in place.
        const double value = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    };
    // The clear flags look at blank text, not at a failed read, so an emptied field and an
    // unreadable one such as "abc" reach copyWith() differently.
    return m_working.copyWith({ .contact = m_contact,
        .minAmount = read(m_min),
        .maxAmount = read(m_max),
        .clearMin = m_min.trimmed().isEmpty(),
        .clearMax = m_max.trimmed().isEmpty() });
}

void TransactionFiltersState::apply()
{
    // Written before the signal, so that whoever closes the modal on it finds the holder already
    // filled.
    if (m_holder)
        m_holder->value = applied();
    Q_EMIT appliedFilters();
}

QCoro::Task<std::optional<TxFilters>> showTxFiltersModal(QPointer<PageContext> context, TxFilters filters, QVariantList paymentTypes)
{
    if (!context)
        co_return std::nullopt;
    // The coroutine's frame owns the holder across the wait, which keeps the raw pointer given to
    // the modal usable until the answer has been read.
    auto holder = std::make_unique<TransactionFiltersHolder>();
    holder->value = filters;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Transactions/FiltersBody.qml"_s);
    options.title = u"Filtres avancés"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF1DE));
    options.size = ZvModalSize::Lg;
    options.padding = QMarginsF();
    options.scrollable = false;
    options.properties = {
        { u"holder"_s, QVariant::fromValue(holder.get()) },
        { u"paymentTypes"_s, paymentTypes },
    };
    const QVariant result = co_await context->modal(options);
    // Closing without applying gives no true value, and whatever the holder contains is then
    // ignored.
    if (result.isValid() && !result.isNull() && result.toBool()) {
        const TxFilters chosen = holder->value;
        co_return chosen;
    }
    co_return std::nullopt;
}

#include "moc_transaction_filters_state.cpp"
