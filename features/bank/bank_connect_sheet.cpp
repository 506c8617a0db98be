/*
 * Drives the bottom sheet that lists the banks and connects one of them. Opening loads the rows
 * once; connectRow starts a connection through connectTask, which opens the browser and starts the
 * timer, and each tick asks for the status through pollOnce. m_connecting marks the connection in
 * progress, and m_attempt lets a coroutine recognise that its answer has been overtaken. Most
 * visible changes are announced by the one signal changed, sent after the fields are set.
 */
#include "bank_connect_sheet.h"

#include "app/pages/page_context.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "core/platform/url_opener.h"
#include "data/models/bank_records.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QColor>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

// Reads a colour as hexadecimal with the alpha first: "#4F46E5" loses its hash, gains "FF" and
// becomes opaque, while the eight digits "80FF0000" give a half-transparent red. Empty text, other
// characters or a value beyond 32 bits give the default colour.
QColor bankSheetHex(const QString& text)
{
    QString clean = text;
    clean.remove(u'#');
    clean = clean.trimmed();
    if (clean.size() == 6)
        clean.prepend(u"FF"_s);
    bool ok = false;
    const quint32 value = clean.toUInt(&ok, 16);
    if (!ok || clean.isEmpty())
        return QColor(u"#4F46E5"_s);
    return QColor::fromRgba(value);
}

BankConnectSheetState::BankConnectSheetState(QObject* parent)
    : PageState(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &BankConnectSheetState::tick);
}

BankConnectSheetState::~BankConnectSheetState() = default;

void BankConnectSheetState::setTiming(std::chrono::milliseconds interval, std::chrono::milliseconds limit)
{
    // The timer takes the interval when a poll starts, so a new one does not reach a timer that is
    // already running.
    m_interval = interval;
    m_limit = limit;
}

void BankConnectSheetState::setQuery(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_query)
        return;
    m_query = trimmed;
    Q_EMIT changed();
}

void BankConnectSheetState::setPsuType(const QString& type)
{
    // Unknown types are ignored, so the value sent to the backend remains one of these two once
    // set here.
    if (type == m_psuType || (type != "business"_L1 && type != "personal"_L1))
        return;
    m_psuType = type;
    Q_EMIT changed();
}

QVariantList BankConnectSheetState::banks() const
{
    QVariantList list;
    // The search ignores case but not accents: "credit" does not find "Crédit".
    const QString needle = m_query.toLower();
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const QJsonObject& row = m_rows.at(i);
        const QString name = asText(row.value("name"_L1));
        if (!needle.isEmpty() && !name.toLower().contains(needle))
            continue;
        QString logo = asText(row.value("logo"_L1));
        if (logo.isEmpty())
            logo = asText(row.value("icon_svg"_L1));
        // The index is the position in m_rows, not in the filtered list: if only the third bank
        // matches, its entry carries 2, which is what connectRow expects. "name" has a fallback
        // for display, while "sentName" keeps the backend's own text.
        list.append(QVariantMap {
            { u"index"_s, int(i) },
            { u"name"_s, name.isEmpty() ? u"Banque"_s : name },
            { u"sentName"_s, name },
            { u"country"_s, asText(row.value("country"_L1)) },
            { u"color"_s, bankSheetHex(asText(row.value("bg_color"_L1))) },
            // Only a web address is loaded; a relative path shows the initials.
            { u"logo"_s, logo.startsWith(u"http"_s) ? logo : QString() },
            { u"initials"_s, asText(row.value("initials"_L1)) },
        });
    }
    return list;
}

void BankConnectSheetState::contextReady()
{
    open();
}

void BankConnectSheetState::open()
{
    (void)loadBanks();
}

QCoro::Task<> BankConnectSheetState::loadBanks()
{
    Repositories* all = repositories();
    if (!all)
        co_return;
    // Checked after the await on the success path and in both handlers, before any member is
    // touched.
    const Guard guard = newGeneration(); // the sheet's one load
    try {
        const QList<Bank> rows = co_await all->bank.syncBanks();
        if (!guard)
            co_return;
        m_rows.clear();
        // Keeps the raw JSON objects, from which banks and connectTask read their fields by key.
        for (const Bank& bank : rows)
            m_rows.append(bank.raw);
        setLoading(false);
        Q_EMIT changed();
    } catch (const ApiException& failure) {
        if (!guard)
            co_return;
        // No result from report means the failure needs no message here, so the sheet is left as
        // it is.
        if (!report(std::current_exception(), QString(), PageContext::Report::Quiet))
            co_return; // a 401 ends the session
        m_message = failure.message();
        setLoading(false);
        Q_EMIT changed();
    } catch (...) {
        if (!guard)
            co_return;
        m_message = zvTr(u"Impossible de charger la liste des banques."_s);
        setLoading(false);
        Q_EMIT changed();
    }
}

void BankConnectSheetState::connectRow(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    // Tests whether a name is held, not whether it is empty, so a bank without a name blocks the
    // other rows as well.
    if (m_connecting)
        return; // one connection at a time: the other rows are disabled meanwhile
    (void)connectTask(index);
}

QCoro::Task<> BankConnectSheetState::connectTask(int index)
{
    Repositories* all = repositories();
    if (!all || index < 0 || index >= m_rows.size())
        co_return;
    // A copy, so the fields read below do not depend on m_rows staying the same.
    const QJsonObject row = m_rows.at(index);
    const Guard guard = this->guard();
    // Taking a new number makes the answers of any earlier connection outdated before this one is
    // sent.
    const quint64 attempt = ++m_attempt;
    stop();
    m_connecting = asText(row.value("name"_L1));
    m_message = zvTr(u"Ouverture de la banque…"_s);
    Q_EMIT changed();
    const QString country = asText(row.value("country"_L1));
    try {
        const BankConnectResult result = co_await all->bank.connect(*m_connecting, country.isEmpty() ? u"BE"_s : country, m_psuType);
        // The sheet may have been cancelled during the request; then neither the browser nor the
        // timer is started.
        if (!guard || attempt != m_attempt)
            co_return;
        const QString address = result.url.value_or(QString());
        const QString token = result.token.value_or(QString());
        if (address.isEmpty() || token.isEmpty()) {
            // Releases the rows so that the user can try again or pick another bank.
            m_connecting.reset();
            m_message = result.message.value_or(zvTr(u"Connexion impossible pour cette banque."_s));
            Q_EMIT changed();
            co_return;
        }
        const QUrl url(address);
        // Only a web address is handed to the browser.
        if (!url.isValid() || (url.scheme() != "https"_L1 && url.scheme() != "http"_L1))
            throw std::runtime_error("not a web address");
        PageContext* page = context();
        // The timer starts only after the opener has accepted the address, so nothing is polled
        // for a page that did not open.
        if (!page || !page->urlOpener().openExternal(url))
            throw std::runtime_error("the browser did not open");
        m_message = zvTr(u"Validez l’accès dans votre navigateur. Je surveille le retour…"_s);
        m_token = token;
        m_elapsed = std::chrono::milliseconds(0);
        // The token and the elapsed time are set before this, as the first tick uses both.
        m_timer->start(m_interval);
        Q_EMIT changed();
    } catch (const ApiException& failure) {
        if (!guard || attempt != m_attempt)
            co_return;
        // Done before the report, so the connection is no longer marked as running even when no
        // message follows.
        m_connecting.reset();
        if (!report(std::current_exception(), QString(), PageContext::Report::Quiet))
            co_return; // a 401 ends the session
        m_message = failure.message();
        Q_EMIT changed();
    } catch (...) {
        if (!guard || attempt != m_attempt)
            co_return;
        m_connecting.reset();
        m_message = zvTr(u"Connexion impossible. Réessayez."_s);
        Q_EMIT changed();
    }
}

// Adds one interval per tick and gives up once the sum is beyond the limit. With an interval of 2
// s and a limit of 10 s, the fifth tick still polls and the sixth ends the wait.
void BankConnectSheetState::tick()
{
    m_elapsed += m_interval;
    if (m_elapsed > m_limit) {
        // Stops the timer without raising m_attempt; a late answer is then dropped by the isActive
        // test in pollOnce.
        stop();
        m_connecting.reset();
        m_message = zvTr(u"Temps dépassé. Réessayez."_s);
        Q_EMIT changed();
        return;
    }
    (void)pollOnce(m_token, m_attempt);
}

QCoro::Task<> BankConnectSheetState::pollOnce(QString token, quint64 attempt)
{
    Repositories* all = repositories();
    if (!all)
        co_return;
    const Guard guard = this->guard();
    try {
        const BankConnectStatus status = co_await all->bank.connectStatus(token);
        // Once a final status has come (the attempt moved on), answers still in flight are dropped.
        if (!guard || attempt != m_attempt || !m_timer->isActive())
            co_return;
        // An empty status counts as still pending. Whatever else arrives is final: a link or a
        // failure.
        if (status.status.isEmpty() || status.status == "pending"_L1)
            co_return;
        stop();
        // Status calls can overlap when the backend is slow; raising the number lets only the
        // first final answer through.
        ++m_attempt;
        if (status.isLinked()) {
            // m_connecting stays set after a success, so no other row can be started while the
            // sheet closes.
            Q_EMIT linked();
            co_return;
        }
        m_connecting.reset();
        // Without a message from the backend the status itself is shown, as in "La connexion a
        // échoué (failed). Réessayez."
        m_message = status.message.value_or(zvTr(u"La connexion a échoué (%1). Réessayez."_s).arg(status.status));
        Q_EMIT changed();
    } catch (...) {
        // A failed status call is ignored: the next tick asks again.
    }
}

void BankConnectSheetState::stop()
{
    m_timer->stop();
}

// Raising the number also covers a connect request still waiting for its answer, which stopping
// the timer alone would not end.
void BankConnectSheetState::cancel()
{
    stop();
    ++m_attempt;
}

QCoro::Task<bool> showBankConnectSheet(QPointer<PageContext> context)
{
    if (!context)
        co_return false;
    ZvBottomSheetOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Bank/BankConnectSheet.qml"_s);
    options.padding = QMarginsF();
    const QVariant result = co_await context->bottomSheet(options);
    // A sheet that closes without a value gives false, so the caller sees true only for a result
    // that converts to true.
    co_return result.isValid() && !result.isNull() && result.toBool();
}

#include "moc_bank_connect_sheet.cpp"
