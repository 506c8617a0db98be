/*
 * Runs the bank picker and the consent that follows it. contextReady either loads the bank list or
 * goes straight to the bank to reconnect; start then asks the backend for an address and a token,
 * opens the address and lets a timer poll with the token. The flow shares one attempt number
 * between its coroutines: stopPoll raises it, and a coroutine that wakes up with an older number
 * leaves without touching the state. Status line, colour and busy flag change together through
 * setStatus.
 */
#include "bank_connect_flow.h"

#include "bank_views.h"
#include "sync_line.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/bank_records.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QTimer>
#include <QUrl>
#include <qcorotimer.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
namespace BankConnectHelpers {

const QString kGrey = u"#6b7280"_s;
const QString kGreen = u"#059669"_s;
const QString kRed = u"#dc2626"_s;
const QString kAmber = u"#d97706"_s;

/** A web address the browser can open: http or https with a host. */
bool bankIsWebAddress(const QString& text)
{
    // A bare host name parses as a relative URL without scheme or host, so being valid is not
    // enough.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http"_L1 || url.scheme() == "https"_L1) && !url.host().isEmpty();
}

} // namespace BankConnectHelpers
} // namespace

using namespace BankConnectHelpers;

// Lowers the case first, as the table holds lower-case letters only, then swaps each accented
// letter for the one at the same position in the second string: "Crédit" becomes "credit". Both
// strings must keep the same length and order, since the index found in one is used in the other.
// Other characters stay as they are.
QString bankPickerNorm(const QString& text)
{
    static const QString accented = u"àáâäãåçèéêëìíîïñòóôöõùúûüýÿ"_s;
    static const QString plain = u"aaaaaaceeeeiiiinooooouuuuyy"_s;
    QString out = text.toLower();
    for (QChar& c : out) {
        const qsizetype at = accented.indexOf(c);
        if (at >= 0)
            c = plain.at(at);
    }
    return out;
}

BankConnectFlow::BankConnectFlow(QObject* parent)
    : PageState(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // Time is counted in ticks, not read from a clock. With 3 s and 300 s, tick 100 reaches
        // exactly 300 s and still polls; tick 101 gives up.
        m_elapsed += m_interval;
        if (m_elapsed > m_limit) {
            // The consent is not waited for beyond the limit.
            stopPoll();
            setStatus(false, zvTr(u"Lien expiré, relancez la connexion."_s), kAmber);
            return;
        }
        (void)poll(m_token, m_attempt);
    });
}

BankConnectFlow::~BankConnectFlow() = default;

void BankConnectFlow::setTiming(std::chrono::milliseconds interval, std::chrono::milliseconds limit)
{
    m_interval = interval;
    m_limit = limit;
    // The timer holds its own copy of the interval, which must match m_interval or the elapsed
    // count would drift from the real ticks.
    m_timer->setInterval(interval);
}

void BankConnectFlow::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT banksChanged();
}

QVariantList BankConnectFlow::banks() const
{
    // Query and names go through the same folding, so "societe" finds "Société". A query of spaces
    // only trims to nothing and lets every bank through.
    const QString folded = bankPickerNorm(m_query.trimmed());
    QVariantList list;
    for (const QVariantMap& bank : m_banks) {
        if (folded.isEmpty() || bankPickerNorm(bank.value(u"name"_s).toString()).contains(folded))
            list.append(bank);
    }
    return list;
}

void BankConnectFlow::setPsu(const QString& psu)
{
    // The account type is frozen while a connection is under way.
    if (m_busy || psu == m_psu)
        return;
    // Anything other than "personal" is stored as "business".
    m_psu = psu == "personal"_L1 ? psu : u"business"_s;
    Q_EMIT stateChanged();
}

QString BankConnectFlow::hint() const
{
    // There is something to explain only when the bank offers a single account type; with none or
    // several listed the hint is empty.
    if (m_psuTypes.size() != 1)
        return QString();
    return m_psuTypes.first() == "personal"_L1 ? zvTr(u"Cette banque ne propose que les comptes privés via cette connexion."_s)
                                               : zvTr(u"Cette banque ne propose que les comptes professionnels via cette connexion."_s);
}

void BankConnectFlow::contextReady()
{
    if (!m_reconnectAspsp.isEmpty())
        choose(m_reconnectAspsp, m_reconnectCountry, m_reconnectPsuTypes);
    else
        loadBanks();
}

void BankConnectFlow::loadBanks()
{
    (void)loadBanksTask();
}

QCoro::Task<> BankConnectFlow::loadBanksTask()
{
    Repositories* all = repositories();
    // One fetch at a time, and none after the first has finished.
    if (!all || m_banksLoaded || m_banksLoading)
        co_return;
    const Guard guard = this->guard();
    m_banksLoading = true;
    Q_EMIT banksChanged();
    QList<Bank> banks;
    try {
        banks = co_await all->bank.syncBanks();
    } catch (...) {
        // The picker shows "Aucune banque trouvée" after a failed fetch.
        banks.clear();
    }
    if (!guard)
        co_return;
    // A stable sort keeps banks that compare equal in the order the backend sent them.
    std::stable_sort(banks.begin(), banks.end(), [](const Bank& a, const Bank& b) { return bankCompareByName(a.name, b.name); });
    m_banks.clear();
    for (const Bank& bank : banks) {
        const QString svg = bank.raw.value("icon_svg"_L1).toString();
        const QString colour = bank.bgColor.value_or(QString());
        QString badgeColour = colour;
        QString logo;
        // An inline SVG wins and keeps the bank's colour. Without one, a colour that bsHex does
        // not accept gives a white badge with the "logo" value; an accepted colour leaves the logo
        // empty.
        if (!svg.isEmpty()) {
            logo = svg;
        } else if (!bsHex(bank.bgColor)) {
            badgeColour = u"#ffffff"_s;
            logo = bank.raw.value("logo"_L1).toString();
        }
        m_banks.append(QVariantMap { { u"name"_s, bank.name }, { u"country"_s, bank.country.value_or(u"BE"_s) }, { u"psuTypes"_s, bank.psuTypes },
            { u"bgColor"_s, badgeColour }, { u"logo"_s, logo } });
    }
    // Set after a failed fetch too, so the empty list stays and later calls do not ask again.
    m_banksLoaded = true;
    m_banksLoading = false;
    Q_EMIT banksChanged();
}

void BankConnectFlow::choose(const QString& name, const QString& country, const QStringList& psuTypes)
{
    m_aspsp = name;
    m_country = country.isEmpty() ? u"BE"_s : country;
    m_psuTypes = psuTypes;
    // A sole account type is taken as given; for none or several the choice starts at "business".
    m_psu = psuTypes.size() == 1 ? psuTypes.first() : u"business"_s;
    // Clears the status of an earlier bank. Its stateChanged also announces the new account type,
    // so it has to come after m_psu is set.
    setStatus(false, QString(), kGrey);
    Q_EMIT bankChosen();
}

void BankConnectFlow::setStatus(bool busy, const QString& message, const QString& colour)
{
    m_busy = busy;
    m_message = message;
    m_messageColor = colour;
    Q_EMIT stateChanged();
}

// Stopping the timer only prevents new requests. Raising the attempt number is what makes answers
// already on their way count for nothing.
void BankConnectFlow::stopPoll()
{
    m_timer->stop();
    ++m_attempt;
}

void BankConnectFlow::cancel()
{
    stopPoll();
}

void BankConnectFlow::start()
{
    (void)startTask();
}

QCoro::Task<> BankConnectFlow::startTask()
{
    Repositories* all = repositories();
    if (!all || m_busy)
        co_return;
    stopPoll();
    // Must be read after stopPoll, which has just raised it; an earlier value would make this
    // start look outdated at once.
    const quint64 attempt = m_attempt;
    const Guard guard = this->guard();
    // The guard is tested first, so m_attempt is read only while the guard holds.
    const auto current = [this, guard, attempt] { return guard && m_attempt == attempt; };
    setStatus(true, zvTr(u"Ouverture de votre banque…"_s), kGrey);
    try {
        const BankConnectResult result = co_await all->bank.connect(m_aspsp, m_country, m_psu);
        if (!current())
            co_return;
        // The mobile address is taken only when it is a web address; anything else falls back to "url".
        const QString mobile = result.raw.value("mobile_url"_L1).toString();
        const QString address = bankIsWebAddress(mobile) ? mobile : result.url.value_or(QString());
        const QString token = result.token.value_or(QString());
        // Without an address there is nothing to open, and without a token nothing to poll, so
        // either one missing ends the start with the backend's message or the default one.
        if (address.isEmpty() || token.isEmpty()) {
            setStatus(false, result.message.value_or(zvTr(u"Impossible de démarrer la connexion bancaire."_s)), kRed);
            co_return;
        }
        openUrl(address);
        setStatus(true, zvTr(u"En attente de votre banque…"_s), kGrey);
        m_token = token;
        // Each start gets the full time limit, whatever an earlier poll used up.
        m_elapsed = std::chrono::milliseconds(0);
        m_timer->start();
    } catch (...) {
        if (!current())
            co_return;
        const std::exception_ptr failure = std::current_exception();
        // A 401 ends the session like every other answer; any other failure shows in the status line.
        const std::optional<QString> text = report(failure, zvTr(u"Impossible de démarrer la connexion bancaire."_s), PageContext::Report::Quiet);
        // When report returns no text the status line is emptied, and the flow is no longer busy.
        setStatus(false, text.value_or(QString()), kRed);
    }
}

QCoro::Task<> BankConnectFlow::poll(QString token, quint64 attempt)
{
    Repositories* all = repositories();
    if (!all)
        co_return;
    const Guard guard = this->guard();
    BankConnectStatus status;
    try {
        // A slow answer can overlap the next tick, so several polls of one attempt may be waiting
        // here together.
        status = co_await all->bank.connectStatus(token);
    } catch (...) {
        co_return; // a failing poll is retried on the next tick
    }
    // Only the first final answer counts; a closed modal or an ended poll takes none.
    if (!guard || m_attempt != attempt)
        co_return;
    if (status.isLinked()) {
        // Ends the attempt before the pause below, so a second "linked" answer cannot announce the
        // bank twice.
        stopPoll();
        // Busy stays true during the pause, which keeps start from beginning another connection.
        setStatus(true, zvTr(u"Banque connectée !"_s), kGreen);
        // Remembers the number as stopPoll left it. If cancel runs during the 900 ms the number
        // moves on and linked is not emitted.
        const quint64 after = m_attempt;
        QTimer wait;
        wait.setSingleShot(true);
        wait.start(900);
        co_await wait;
        if (guard && m_attempt == after)
            Q_EMIT linked();
    } else if (status.status == "failed"_L1) {
        stopPoll();
        setStatus(false, status.message.value_or(zvTr(u"Échec de la connexion."_s)), kRed);
    } else if (status.status == "expired"_L1) {
        // Any status other than these three changes nothing, and the timer goes on asking.
        stopPoll();
        setStatus(false, zvTr(u"Lien expiré, relancez la connexion."_s), kAmber);
    }
}

QCoro::Task<QVariant> showBankConnectModal(QPointer<PageContext> context, QString aspsp, QString country, QStringList psuTypes, bool reconnect)
{
    // The context is held by a QPointer, which turns null when the object is destroyed, so it is
    // tested before use.
    if (!context)
        co_return QVariant();
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Bank/BankConnectBody.qml"_s);
    if (aspsp.isEmpty()) {
        options.title = u"Connecter une banque"_s;
    } else {
        options.title = reconnect ? u"Reconnecter {name}"_s : u"Connecter {name}"_s;
        // Supplies the bank's name for the {name} placeholder of the two titles above.
        options.textValues = { { u"name"_s, aspsp } };
    }
    options.subtitle = u"Où voulez-vous vous authentifier ?"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF19C));
    options.size = ZvModalSize::Sm;
    options.properties = { { u"aspsp"_s, aspsp }, { u"country"_s, country }, { u"psuTypes"_s, psuTypes } };
    co_return co_await context->modal(options);
}

#include "moc_bank_connect_flow.cpp"
