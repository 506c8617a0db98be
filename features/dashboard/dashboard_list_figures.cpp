/*
 * Builds the rows of the dashboard's list cards from what the DashboardController holds and puts
 * them into five ZvRowsModel objects. The free functions turn one record into a map of display
 * values and keep no state; DashboardListFigures walks the controller's lists and calls them. A
 * changed signal of the controller reaches follow, which asks which blocks moved, has refill
 * rebuild the models made of them and then emits its own changed. The keys of the row maps have to
 * agree with the column names given to the models in the constructor. Without a controller the
 * lists are empty and the unpaid count is 0.
 */
#include "features/dashboard/dashboard_list_figures.h"

#include "app/formats/zv_formats.h"
#include "core/i18n.h"
#include "features/dashboard/dashboard_bank_figures.h"
#include "features/dashboard/dashboard_data_controller.h"
#include "features/dashboard/today_tasks_data.h"
#include "ui/components/format/ops_format.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The order of the arguments is the order of preference. The first path with text decides:
// whatever dashboardMediaUrl makes of it is the answer, and later paths are not tried.
std::optional<QString> firstMedia(std::initializer_list<std::optional<QString>> paths)
{
    for (const auto& path : paths)
        if (dashboardHasText(path))
            return dashboardMediaUrl(path);
    return std::nullopt;
}

// The same rule as for the pictures: the first text present decides, and the ones after it are not
// looked at.
std::optional<QColor> firstColour(std::initializer_list<std::optional<QString>> texts)
{
    for (const auto& text : texts)
        if (dashboardHasText(text))
            return dashboardHexColor(text);
    return std::nullopt;
}

} // namespace

bool dashboardIsExpense(const Transaction& t)
{
    // One sign is enough, so an unset flag does not outweigh a cash direction of "out". An amount
    // of exactly 0 is not a sign.
    return t.isExpense || t.cashDirection == u"out"_s || t.transactionType == u"expense"_s || t.amountPaid < 0;
}

QVariantMap dashboardTransactionRow(const Transaction& t, const std::optional<BankSyncStatus>& status)
{
    const bool expense = dashboardIsExpense(t);
    const std::optional<BankAccount> account = dashboardBankAccountFor(status, t);
    // The amount loses its sign here and the expense key alone carries the direction: -45.5 gives
    // amount 45.5 with expense true when no other sign is set.
    QVariantMap row { { u"expense"_s, expense }, { u"amount"_s, std::abs(t.amountPaid) } };

    const bool bankTransfer = t.paymentType && t.paymentType->slug == u"banktransfert"_s;
    // The circle needs a bank transfer and some trace of the bank: a name, an account id or a
    // matched account. A transfer with none of these takes the other branch and shows the picture
    // of its payment type.
    if (bankTransfer && (t.bankName || t.bankAccountId || account)) {
        std::optional<QColor> colour = firstColour({ t.bankBgColor });
        // What the transaction itself carries comes before the matched account. Colour and picture
        // are settled separately, so one may come from the transaction and the other from the
        // account; with no colour at all the circle is light grey.
        if (!colour && account)
            colour = firstColour({ account->bgColor, account->bankBgColor });
        std::optional<QString> image = firstMedia({ t.bankIconSvg });
        if (!image && account)
            image = firstMedia({ account->iconSvg, account->iconPng, account->bankImage });
        row.insert(u"bankCircle"_s, true);
        row.insert(u"circleColor"_s, colour.value_or(QColor(0xF3, 0xF4, 0xF6)));
        row.insert(u"circleImage"_s, image.value_or(QString()));
        QString subtitle;
        // Presence is what counts, so a bank name that is present but empty still wins over the
        // account's. With only a bankAccountId and no matched account the subtitle stays empty.
        if (t.bankName)
            subtitle = *t.bankName;
        else if (account)
            subtitle = account->bankName.value_or(account->name);
        row.insert(u"subtitle"_s, subtitle);
    } else {
        row.insert(u"bankCircle"_s, false);
        row.insert(u"typeImage"_s, t.paymentType ? QVariant(dashboardMediaUrl(t.paymentType->image).value_or(QString())) : QVariant(QString()));
        row.insert(u"hasBadge"_s, account.has_value());
        // The badge keys exist only with an account, which hasBadge tells the view. A missing
        // badge colour is an invalid QVariant, where the circle above has a grey default.
        if (account) {
            const std::optional<QColor> badge = firstColour({ account->bgColor, account->bankBgColor });
            row.insert(u"badgeColor"_s, badge ? QVariant(*badge) : QVariant());
            row.insert(u"badgeImage"_s, firstMedia({ account->iconSvg, account->iconPng, account->bankImage }).value_or(QString()));
        }
        row.insert(u"subtitle"_s, t.paymentType ? t.paymentType->name : u"-"_s);
    }

    QString title;
    bool linked = false;
    QString path;
    // The first source that applies gives the title. A document wins even without a number: the
    // title is then the "Inconnu" text, while the link to the document stays.
    if (t.documentId) {
        title = dashboardHasText(t.documentNumber) ? *t.documentNumber : zvTr(u"Inconnu"_s);
        linked = true;
        // Document 12 leads to /documents/purchases/12 for an expense and to
        // /documents/invoices/12 otherwise.
        path = (expense ? u"/documents/purchases/"_s : u"/documents/invoices/"_s) + QString::number(*t.documentId);
    } else if (dashboardHasText(t.paymentPlanReference)) {
        title = *t.paymentPlanReference;
        // The row counts as linked while its path stays empty, so linked alone does not tell that
        // there is a page to open.
        linked = true;
    } else if (dashboardHasText(t.vatDeclarationLabel)) {
        title = *t.vatDeclarationLabel;
    } else if (dashboardHasText(t.reason)) {
        title = *t.reason;
    } else {
        title = zvTr(u"Inconnu"_s);
    }
    row.insert(u"title"_s, title);
    row.insert(u"linked"_s, linked);
    row.insert(u"path"_s, path);

    // A valid date is formatted here; the ready-made text counts only when the date is missing or
    // invalid, and "-" when there is neither.
    if (t.date && t.date->isValid())
        row.insert(u"date"_s, ZvFormats::dateShort(t.date->date()));
    else
        row.insert(u"date"_s, dashboardHasText(t.formattedDate) ? *t.formattedDate : u"-"_s);
    return row;
}

DashboardStockGauge DashboardStockGauge::of(const BestSellerEntry& entry)
{
    const double q = entry.stock.value_or(0.0);
    const double a = entry.alertQuantity.value_or(0.0);
    DashboardStockGauge out;
    // The bar is full at twice the alert quantity: with an alert of 10, a stock of 5 gives 25 %
    // and 20 or more gives 100 %. Without an alert quantity 100 units count as full. Zero or
    // negative stock keeps the 0 it started with.
    if (q > 0) {
        const double reference = a > 0 ? 2 * a : 100.0;
        out.percent = std::clamp(q / reference * 100.0, 0.0, 100.0);
    }
    // The order of the tests decides. A product without stock keeping is grey whatever its
    // numbers, an empty stock is red, a stock up to and including the alert quantity is amber and
    // the rest green. With an alert of 10, a stock of 10 is amber at 50 %.
    if (!entry.stockable)
        out.color = QColor(0x9C, 0xA3, 0xAF);
    else if (q <= 0)
        out.color = QColor(0xF8, 0x71, 0x71);
    else if (a > 0 && q <= a)
        out.color = QColor(0xFB, 0xBF, 0x24);
    else
        out.color = QColor(0x10, 0xB9, 0x81);
    return out;
}

bool dashboardIsWebFileUrl(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http"_s || scheme == u"https"_s) && !url.host().isEmpty();
}

QVariantMap dashboardUnpaidRow(const UnpaidDocument& d, const QDateTime& now)
{
    const bool hasDue = d.dueDate && d.dueDate->isValid();
    const bool overdue = hasDue && *d.dueDate < now;
    // Whole days of 86400 seconds, rounded down: 36 hours late gives 1, and three hours late gives
    // 0 although overdue is already true.
    const qint64 daysLate = overdue ? d.dueDate->secsTo(now) / 86400 : 0;
    const QString file = d.preferredFileUrl.value_or(QString());
    // A file address that fails the web test goes into the row as empty text. Without a valid due
    // date the row shows "-" and does not count as overdue.
    return {
        { u"id"_s, d.documentId },
        { u"number"_s, d.documentNumber },
        { u"party"_s, d.partyName },
        { u"logo"_s, d.partyLogo.value_or(QString()) },
        { u"due"_s, hasDue ? ZvFormats::dateSlash(d.dueDate->date()) : u"-"_s },
        { u"overdue"_s, overdue },
        { u"daysLate"_s, daysLate },
        { u"remaining"_s, d.remaining },
        { u"total"_s, d.total },
        { u"fileUrl"_s, dashboardIsWebFileUrl(file) ? file : QString() },
    };
}

// The models are created once and the properties that expose them are CONSTANT, so the pointers
// must stay the same for the life of this object; refill changes only their contents. The unpaid
// model is given "id" as its key, so that column has to be filled in each of its rows.
DashboardListFigures::DashboardListFigures(QObject* parent)
    : QObject(parent)
    , m_transactions(new ZvRowsModel({ "expense", "title", "linked", "path", "subtitle", "date", "amount", "bankCircle", "circleColor", "circleImage",
                                         "typeImage", "hasBadge", "badgeColor", "badgeImage" },
          {}, this))
    , m_bestSellers(new ZvRowsModel({ "name", "quantity", "price", "image", "productId", "hasStock", "stock", "stockPercent", "stockColor" }, {}, this))
    , m_unpaid(new ZvRowsModel({ "id", "number", "party", "logo", "due", "overdue", "daysLate", "remaining", "total", "fileUrl" }, "id", this))
    , m_topCustomers(ZvRowsModel::forGadget<TopCustomerEntry>({}, this))
    , m_topZones(ZvRowsModel::forGadget<TopZoneEntry>({}, this))
{
}

void DashboardListFigures::refill(DashboardController::Blocks blocks)
{
    using Block = DashboardController::Block;
    // The language is part of each test because rows hold texts that are already translated or
    // formatted; a change of language therefore rebuilds all the lists.
    const auto any = [blocks](DashboardController::Blocks these) { return blocks.testFlag(Block::Language) || (blocks & these); };
    // Each list is rebuilt only when what it is made of moved: the analytics' arrival leaves the transactions alone.
    if (any(Block::Loading | Block::Transactions | Block::BankStatus)) {
        m_transactions->setLoading(m_controller && m_controller->loading());
        m_transactions->replace(transactionRows());
    }
    if (any(Block::Analytics)) {
        // Best sellers count as loading only while there are none to show, whereas the two top
        // lists are marked as loading during the whole analysis, rows present or not.
        m_bestSellers->setLoading(bestSellersComputing());
        m_bestSellers->replace(bestSellerRows());
        const bool analysing = m_controller && m_controller->analyticsLoading();
        m_topCustomers->setLoading(analysing);
        m_topZones->setLoading(analysing);
        m_topCustomers->replaceWith(m_controller ? m_controller->analytics().topCustomers : QList<TopCustomerEntry> {});
        m_topZones->replaceWith(m_controller ? m_controller->analytics().topZones : QList<TopZoneEntry> {});
    }
    if (any(Block::UnpaidInvoices))
        m_unpaid->replace(unpaidRows());
}

void DashboardListFigures::follow()
{
    using Block = DashboardController::Block;
    // Without a controller all blocks count as moved, which empties the lists.
    const DashboardController::Blocks blocks = m_controller ? m_controller->changes() : DashboardController::allBlocks();
    // Summary is in this filter although refill makes no rows from it: unpaidCount reads it, and
    // the views learn of a new count through changed.
    if (!(blocks & (Block::Language | Block::Loading | Block::Transactions | Block::BankStatus | Block::Analytics | Block::UnpaidInvoices | Block::Summary)))
        return;
    // The rows are new when the views hear the change.
    refill(blocks);
    Q_EMIT changed();
}

void DashboardListFigures::setController(DashboardController* controller)
{
    if (m_controller == controller)
        return;
    // The former controller has to be let go first, or its later changes would still reach follow.
    // The QPointer turns null when a controller is destroyed, which is why the methods test it
    // before each use.
    disconnect(m_connection);
    m_controller = controller;
    if (controller)
        m_connection = connect(controller, &DashboardController::changed, this, &DashboardListFigures::follow);
    Q_EMIT controllerChanged();
    // All blocks are refilled, not only those that changes() of the new controller names, since
    // the rows present still come from the former one.
    refill(DashboardController::allBlocks());
    Q_EMIT changed();
}

void DashboardListFigures::setNow(const QDateTime& now)
{
    m_now = now;
    // overdue and daysLate are worked out when a row is built and do not move on by themselves, so
    // a new moment shows only after a refill.
    refill(DashboardController::allBlocks());
    Q_EMIT changed();
}

QVariantList DashboardListFigures::transactionRows() const
{
    QVariantList out;
    if (!m_controller)
        return out;
    for (const Transaction& t : m_controller->recentTransactions())
        out.append(dashboardTransactionRow(t, m_controller->bankStatus()));
    return out;
}

QVariantList DashboardListFigures::bestSellerRows() const
{
    QVariantList out;
    if (!m_controller)
        return out;
    const SalesAnalytics& analytics = m_controller->analytics();
    for (const BestSellerEntry& entry : analytics.bestSellers) {
        const DashboardStockGauge gauge = DashboardStockGauge::of(entry);
        // A missing image or product id goes in as an invalid QVariant, so the key is there
        // without a value; a missing stock reads as 0, which hasStock helps to tell apart.
        out.append(QVariantMap {
            { u"name"_s, entry.name },
            { u"quantity"_s, entry.quantity },
            { u"price"_s, ZvFormats::money(entry.unitPrice) },
            { u"image"_s, entry.imageUrl ? QVariant(*entry.imageUrl) : QVariant() },
            { u"productId"_s, entry.productId ? QVariant(*entry.productId) : QVariant() },
            // The gauge needs the catalogue's product; a free-text line has none.
            { u"hasStock"_s, entry.productId.has_value() },
            { u"stock"_s, entry.stock.value_or(0.0) },
            { u"stockPercent"_s, gauge.percent },
            { u"stockColor"_s, gauge.color },
        });
    }
    return out;
}

bool DashboardListFigures::bestSellersComputing() const
{
    return m_controller && m_controller->analyticsLoading() && m_controller->analytics().bestSellers.isEmpty();
}

QVariantList DashboardListFigures::unpaidRows() const
{
    QVariantList out;
    if (!m_controller)
        return out;
    // Read once before the loop, so that all rows are compared with the same moment.
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTime();
    for (const UnpaidDocument& d : m_controller->unpaidInvoices())
        out.append(dashboardUnpaidRow(d, now));
    return out;
}

int DashboardListFigures::unpaidCount() const
{
    if (!m_controller)
        return 0;
    // Once the summary is there its count wins, even when it is 0 or differs from the number of
    // rows in the list.
    if (m_controller->summary())
        return int(m_controller->summary()->unpaidInvoicesCount);
    return int(m_controller->unpaidInvoices().size());
}

void DashboardListFigures::openFile(PageContext& context, const QString& address)
{
    // The test is made again here because the caller may pass any text, not only a row's fileUrl.
    // The address is trimmed as it is in the test, so what opens is what was tested.
    if (dashboardIsWebFileUrl(address))
        context.openUrl(address.trimmed());
}

#include "moc_dashboard_list_figures.cpp"
