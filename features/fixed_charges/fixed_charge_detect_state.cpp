/*
 * Fetches the detected recurring charges and prepares them for display as a filtered list, a
 * monthly total, card texts, colours and icons. Receiving the context starts the load, whose rows
 * are kept in one list. The visible suggestions and the header total are derived from that list
 * and the search text on each read, so they agree with each other. The static helpers take a
 * suggestion wrapped in a QVariant and keep no state. A free coroutine opens the modal and turns
 * its closing value into an optional suggestion.
 */
#include "fixed_charge_detect_state.h"

#include "core/api_exception.h"
#include "core/decimal.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "fixed_charge_looks.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QJSValue>

#include <algorithm>

using namespace Qt::StringLiterals;

FixedChargeDetectState::FixedChargeDetectState(QObject* parent)
    : PageState(parent)
{
}

void FixedChargeDetectState::contextReady()
{
    loadTask();
}

QCoro::Task<> FixedChargeDetectState::loadTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard g = newGeneration(); // the page's load: an older one's answer is dropped
    // Kept instead of being handled in the catch, so that the stale check below comes first for a
    // failure as well as for an answer.
    std::exception_ptr failure;
    QList<FixedChargeSuggestion> rows;
    try {
        rows = co_await repos->fixedCharges.detect();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!g)
        co_return;
    setLoading(false);
    // A failure leaves the earlier rows untouched; changed() and loaded() are emitted below for
    // either outcome.
    if (failure) {
        // A 404 says the route is web-only; the report ends the session on a 401 (no message), else the network text.
        if (readApiFailure(failure).status == 404)
            setError(zvTr(u"{kFcWebOnly} (route absente de l'API mobile)."_s, { { u"kFcWebOnly"_s, kFcWebOnly() } }));
        else if (report(failure, QString(), PageContext::Report::Quiet))
            setError(zvTr(u"Erreur réseau, réessayez."_s));
    } else {
        m_suggestions = rows;
    }
    Q_EMIT changed();
    Q_EMIT loaded();
}

void FixedChargeDetectState::setSearch(const QString& text)
{
    if (m_search == text)
        return;
    m_search = text;
    Q_EMIT changed();
}

QList<FixedChargeSuggestion> FixedChargeDetectState::visibleSuggestions() const
{
    // A search made of blanks counts as none and keeps the whole list.
    const QString q = m_search.trimmed().toLower();
    if (q.isEmpty())
        return m_suggestions;
    const ScheduleLabels frequencies = kFcDetectedFrequencyLabels();
    QList<FixedChargeSuggestion> out;
    for (const FixedChargeSuggestion& s : m_suggestions) {
        // A suggestion stays when its name, category label or frequency label contains the text,
        // whatever the case. A frequency without a label reads as an empty string, which cannot
        // contain the non-empty text.
        if (s.name.toLower().contains(q) || fcCategoryLabel(s.category).toLower().contains(q)
            || fcLabelOf(frequencies, s.detectedFrequency).value_or(QString()).toLower().contains(q))
            out.append(s);
    }
    return out;
}

QVariantList FixedChargeDetectState::visibleValues() const
{
    QVariantList out;
    for (const FixedChargeSuggestion& s : visibleSuggestions())
        out.append(QVariant::fromValue(s));
    return out;
}

QString FixedChargeDetectState::num(double amount)
{
    return schedNum(std::optional<double>(amount));
}

QString FixedChargeDetectState::headerText() const
{
    const QList<FixedChargeSuggestion> shown = visibleSuggestions();
    // Exact to the cent: 50.00 and 33.33 add up to 83,33.
    Decimal monthly;
    // An amount that cannot become a Decimal adds nothing to the total.
    for (const FixedChargeSuggestion& s : shown)
        monthly += Decimal::fromDouble(s.monthlyAmount).value_or(Decimal());
    return zvTr(u"{itemsCount} · ~{monthly} €/mois"_s, { { u"itemsCount"_s, shown.size() }, { u"monthly"_s, schedNum(monthly) } });
}

QString FixedChargeDetectState::detailText(const QVariant& value)
{
    const FixedChargeSuggestion s = value.value<FixedChargeSuggestion>();
    QStringList parts;
    // A suggestion without a bank source falls through to the invoices label.
    if (s.fromBank() && s.fromDocuments())
        parts.append(zvTr(u"Banque + factures"_s));
    else if (s.fromBank())
        parts.append(zvTr(u"Banque"_s));
    else
        parts.append(zvTr(u"Factures"_s));
    parts.append(QString::number(s.occurrences) + u"×"_s);
    if (s.category && !s.category->isEmpty())
        parts.append(fcCategoryLabel(s.category));
    if (s.dayOfMonth)
        parts.append(zvTr(u"Jour {dayOfMonth}"_s, { { u"dayOfMonth"_s, *s.dayOfMonth } }));
    // The range appears for an unstable amount: 40 and 45.5 give "40,00–45,50".
    if (!s.stable)
        parts.append(num(s.minAmount) + u"–"_s + num(s.maxAmount));
    return parts.join(u" · "_s);
}

QString FixedChargeDetectState::frequencyPill(const QVariant& value)
{
    const FixedChargeSuggestion s = value.value<FixedChargeSuggestion>();
    if (const std::optional<QString> label = fcLabelOf(kFcDetectedFrequencyLabels(), s.detectedFrequency))
        return label->toUpper();
    return s.frequency;
}

QString FixedChargeDetectState::monthlyHint(const QVariant& value)
{
    const FixedChargeSuggestion s = value.value<FixedChargeSuggestion>();
    if (s.detectedFrequency == "monthly"_L1)
        return {};
    return zvTr(u"~{monthlyAmount}/mois"_s, { { u"monthlyAmount"_s, num(s.monthlyAmount) } });
}

QColor FixedChargeDetectState::confidenceColor(int confidence)
{
    // Values out of range count as the nearest end: 120 as 100, -5 as 0. The thresholds are
    // inclusive, so 80 is green, 79 and 65 are amber and 64 is grey.
    const int c = std::clamp(confidence, 0, 100);
    if (c >= 80)
        return QColor(0xFF10B981);
    if (c >= 65)
        return QColor(0xFFF59E0B);
    return QColor(0xFF9CA3AF);
}

QVariant FixedChargeDetectState::sourceIcon(const QVariant& value)
{
    const FixedChargeSuggestion s = value.value<FixedChargeSuggestion>();
    return QVariant::fromValue(s.fromBank() ? ZvGlyph::fa(ZvGlyph::FaSolid, 0xF19C) : ZvGlyph::fa(ZvGlyph::FaRegular, 0xF15C));
}

QVariant FixedChargeDetectState::boxIcon(const QVariant& value)
{
    const FixedChargeSuggestion s = value.value<FixedChargeSuggestion>();
    return QVariant::fromValue(fcCategory(s.category) ? fcCategoryIcon(s.category) : ZvGlyph::fa(ZvGlyph::FaRegular, 0xF1AD));
}

int FixedChargeDetectState::revealDelay(int index)
{
    // Index 3 waits 120 ms; from index 12 on the wait stays at 480 ms, so a long list does not
    // hold back its last cards further. A negative index gives 0.
    return std::min(std::max(index, 0), 12) * 40;
}

QCoro::Task<std::optional<FixedChargeSuggestion>> showFixedChargeDetectModal(QPointer<PageContext> context)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/FixedCharges/FixedChargeDetect.qml"_s);
    options.title = u"Détection intelligente"_s;
    options.subtitle = u"Débits bancaires et factures fournisseurs analysés sur 18 mois"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xE2CA));
    options.size = ZvModalSize::Md;
    QVariant closed = co_await context->modal(options);
    // The modal may hand back a JavaScript value; it is unwrapped first because the test below
    // looks for the C++ type itself.
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    // The type must match exactly, so closing with no value or with one of another type ends in
    // none.
    if (closed.metaType() == QMetaType::fromType<FixedChargeSuggestion>())
        co_return closed.value<FixedChargeSuggestion>();
    co_return std::nullopt;
}

#include "moc_fixed_charge_detect_state.cpp"
