/*
 * Derives the figures of the bank and balance cards from a dashboard controller, and offers the
 * free functions that clean up logos, colours, IBANs and shares for them. The object stores no
 * figures of its own: its getters read the controller's blocks at each call and fall back to
 * false, zero or an empty list without one. When the controller reports a change to a relevant
 * block, changed is emitted; the account rows are rebuilt first, then the views read again.
 */
#include "features/dashboard/dashboard_bank_figures.h"

#include "build_config.h"
#include "core/web_base.h"
#include "features/dashboard/dashboard_data_controller.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Runs of slashes are merged in the path before the base is put in front, so the "//" of the
// base's own scheme stays intact: "img//a.png" becomes "/img/a.png" behind it.
QString joinedPath(const QString& path, const QString& webBaseUrl)
{
    static const QRegularExpression slashes(u"/{2,}"_s);
    QString rest = path.startsWith(u'/') ? path : u'/' + path;
    rest.replace(slashes, u"/"_s);
    return webBaseUrl + rest;
}

std::optional<QString> firstPresent(std::initializer_list<const std::optional<QString>*> texts)
{
    for (const auto* text : texts)
        if (dashboardHasText(*text))
            return *text;
    return std::nullopt;
}

} // namespace

QString dashboardWebBaseUrl()
{
    // All trailing slashes go, because joinedPath always starts its part with one.
    QString base = WebBase::url();
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

QString dashboardBankMedia(const QString& path, const QString& webBaseUrl)
{
    if (path.startsWith("http"_L1))
        return path;
    return joinedPath(path, webBaseUrl);
}

bool dashboardHasText(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

std::optional<QString> dashboardMediaUrl(const std::optional<QString>& path, const QString& webBaseUrl)
{
    if (!dashboardHasText(path))
        return std::nullopt;
    if (path->startsWith("http://"_L1) || path->startsWith("https://"_L1))
        return *path;
    return joinedPath(*path, webBaseUrl);
}

std::optional<QColor> dashboardBankHex(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    // "#abc" becomes "aabbcc", then "FFaabbcc", an opaque colour. Eight digits are read with the
    // alpha first, which is why fromRgba is used below. Empty text fails the conversion and gives
    // none.
    QString hex = QString(*text).remove(u'#').trimmed();
    if (hex.size() == 3)
        hex = QString(hex[0]) + hex[0] + hex[1] + hex[1] + hex[2] + hex[2];
    if (hex.size() == 6)
        hex.prepend("FF"_L1);
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QColor::fromRgba(value);
}

QString dashboardIbanTail(const std::optional<QString>& iban)
{
    const QString compact = QString(iban.value_or(QString())).remove(u' ');
    return compact.size() > 4 ? compact.right(4) : compact;
}

// Goes from the most precise clue to the loosest. An id or IBAN tail that matches no account does
// not end the search; the next clue is tried, and within each clue the first account in list order
// wins.
std::optional<BankAccount> dashboardBankAccountFor(const std::optional<BankSyncStatus>& status, const Transaction& transaction)
{
    if (!status || status->accounts.isEmpty())
        return std::nullopt;
    if (transaction.bankAccountId) {
        for (const BankAccount& account : status->accounts)
            if (account.id == transaction.bankAccountId)
                return account;
    }
    if (dashboardHasText(transaction.ibanLast4)) {
        for (const BankAccount& account : status->accounts)
            if (dashboardIbanTail(account.iban) == *transaction.ibanLast4)
                return account;
    }
    // Needed before the comparison below: two absent optionals compare equal, so a transaction
    // without a bank name would otherwise match the first account without one.
    if (!transaction.bankName)
        return std::nullopt;
    for (const BankAccount& account : status->accounts)
        if (account.bankName == transaction.bankName || account.name == *transaction.bankName)
            return account;
    return std::nullopt;
}

// Sales of 300 against purchases of 100 give 75. When neither amount counts, the defaults remain:
// an even 50 with empty set, so a view can tell "no data" from a real half.
BalanceSplit BalanceSplit::compute(double sales, double purchases)
{
    const auto positive = [](double v) { return std::isfinite(v) && v > 0 ? v : 0.0; };
    const double s = positive(sales);
    const double p = positive(purchases);
    if (!(s + p > 0))
        return {};
    return { std::clamp(s / (s + p) * 100.0, 0.0, 100.0), false };
}

// Overdrawn accounts and negative cash add nothing: balances of 600 and -200 with cash 400 give
// 1000, so the first account's share is 60 and the second's 0. The 0.01 floor keeps the later
// division away from zero.
double dashboardBankShareBase(const QList<double>& balances, double cash)
{
    double base = std::max(cash, 0.0);
    for (double balance : balances)
        base += std::max(balance, 0.0);
    return base < 0.01 ? 0.01 : base;
}

int dashboardBankShare(double amount, double base)
{
    // Written as a negation so that NaN also gives 0. Each share is rounded on its own, so the
    // shares need not add up to 100: three equal amounts show 33 each.
    if (!(amount > 0))
        return 0;
    return int(std::clamp<long>(std::lround(amount / base * 100.0), 0, 100));
}

// The names listed for the model are the keys accounts() writes into each row; a change to one
// list needs the same change in the other.
DashboardBankFigures::DashboardBankFigures(QObject* parent)
    : QObject(parent)
    , m_accounts(new ZvRowsModel(
          { "title", "name", "ibanTail", "compactSubtitle", "cardSubtitle", "color", "logo", "logoRef", "balance", "unread", "share" }, {}, this))
{
    // Connected first, so that the rows are new when the views hear the change.
    connect(this, &DashboardBankFigures::changed, this, [this] { m_accounts->replace(accounts()); });
}

void DashboardBankFigures::setController(DashboardController* controller)
{
    if (m_controller == controller)
        return;
    // Drops the link to the former controller, so that its later changes no longer reach this
    // object.
    disconnect(m_connection);
    m_controller = controller;
    if (controller) {
        // The bank and balance figures are made of these blocks only.
        using Block = DashboardController::Block;
        const DashboardController::Blocks read = Block::Language | Block::Summary | Block::BankStatus | Block::TransactionsMeta;
        m_connection = connect(controller, &DashboardController::changed, this, [this, read] {
            // Changes to other blocks are ignored, which spares rebuilding the rows; a getter that
            // reads a further block needs that block added to the mask.
            if (m_controller && (m_controller->changes() & read))
                Q_EMIT changed();
        });
    }
    Q_EMIT controllerChanged();
    // Emitted at once, since the new controller may already hold data; with a null controller it
    // empties the rows.
    Q_EMIT changed();
}

bool DashboardBankFigures::linked() const
{
    return m_controller && m_controller->bankLinked();
}

bool DashboardBankFigures::expired() const
{
    return m_controller && m_controller->bankExpired();
}

int DashboardBankFigures::unreadCount() const
{
    return m_controller && m_controller->bankStatus() ? int(m_controller->bankStatus()->unreadCount) : 0;
}

double DashboardBankFigures::cash() const
{
    if (!m_controller)
        return 0.0;
    // A meta that is present wins even when its cash balance is 0; the summary is used only
    // without it.
    if (m_controller->transactionsMeta())
        return m_controller->transactionsMeta()->cashBalance;
    return m_controller->summary() ? m_controller->summary()->treasury.cash : 0.0;
}

// Shared by cashShare and accounts, so cash and bank shares are percentages of the same sum. An
// account without a balance counts as 0.
double DashboardBankFigures::shareBase() const
{
    QList<double> balances;
    if (m_controller && m_controller->bankStatus())
        for (const BankAccount& account : m_controller->bankStatus()->accounts)
            balances.append(account.balance.value_or(0.0));
    return dashboardBankShareBase(balances, cash());
}

int DashboardBankFigures::cashShare() const
{
    return dashboardBankShare(cash(), shareBase());
}

double DashboardBankFigures::total() const
{
    return m_controller ? m_controller->treasuryTotal() : 0.0;
}

QVariantList DashboardBankFigures::accounts() const
{
    QVariantList out;
    if (!m_controller || !m_controller->bankStatus())
        return out;
    // Worked out once before the loop, as shareBase itself goes through all accounts.
    const double base = shareBase();
    for (const BankAccount& account : m_controller->bankStatus()->accounts) {
        const QString tail = dashboardIbanTail(account.iban);
        // The SVG icon is preferred, then the PNG, then the bank's image. The row carries the
        // choice twice: "logo" as a full address, "logoRef" as the stored text.
        const std::optional<QString> logo = firstPresent({ &account.iconSvg, &account.iconPng, &account.bankImage });
        const double balance = account.balance.value_or(0.0);
        out.append(QVariantMap {
            { u"title"_s, dashboardHasText(account.bankName) ? *account.bankName : account.name },
            { u"name"_s, account.name },
            { u"ibanTail"_s, tail },
            { u"compactSubtitle"_s, QString(u"…"_s + tail) },
            { u"cardSubtitle"_s, tail.isEmpty() ? account.name : u"…"_s + tail },
            { u"color"_s, dashboardBankHex(account.bgColor).value_or(QColor(0x59, 0x02, 0xA9)) },
            { u"logo"_s, logo ? dashboardBankMedia(*logo) : QString() },
            { u"logoRef"_s, logo.value_or(QString()) },
            { u"balance"_s, balance },
            { u"unread"_s, account.unread },
            { u"share"_s, dashboardBankShare(balance, base) },
        });
    }
    return out;
}

// Together with purchasesHt this feeds BalanceSplit::compute; without a summary both are 0, so the
// balance shows as empty.
double DashboardBankFigures::salesHt() const
{
    return m_controller && m_controller->summary() ? m_controller->summary()->stats.totalSalesHt : 0.0;
}

double DashboardBankFigures::purchasesHt() const
{
    return m_controller && m_controller->summary() ? m_controller->summary()->stats.totalPurchasesHt : 0.0;
}

#include "moc_dashboard_bank_figures.cpp"
