/*
 * Loads the purchase categories' deduction rates and turns them into rows for the view.
 * contextReady() and reload() both start loadRates(), which waits for fetchRates(), stores the
 * result in m_rows and m_franchise, and lets showRows() fill the model. m_rows keeps the
 * untranslated data, so a change of language rebuilds the lines without a new request. Actions
 * that would change a rate end in a toast or in the web page.
 */
#include "vat_deduction_page_state.h"

#include "app/shell/shell_links.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString vatDeductionWebOnly()
{
    return zvTr(u"Disponible uniquement sur la version web"_s);
}

VatDeductionPageState::VatDeductionPageState(QObject* parent)
    : PageState(parent)
    , m_rowModel(new ZvRowsModel({ "name", "line", "icon", "rateText", "custom", "locked", "children" }, QByteArray(), this))
{
}

QString VatDeductionPageState::webHost()
{
    return QUrl(ShellLinks::webBaseUrl()).host();
}

QVariantMap VatDeductionPageState::rowValue(const VatDeductionRow& row, bool top)
{
    QVariantList children;
    // The recursion has no depth limit of its own; it ends because buildVatDeductionTree() gives
    // sub-rows no children.
    for (const VatDeductionRow& child : row.children)
        children.append(rowValue(child, false));
    const QString defaultText = vatRateText(row.defaultRate);
    QString line;
    if (top) {
        // Only exactly one child takes the singular, so an empty category reads "0
        // sous-catégories".
        const QString pattern = row.children.size() == 1 ? u"{n} sous-catégorie · Défaut: {defaultRate}%"_s : u"{n} sous-catégories · Défaut: {defaultRate}%"_s;
        line = zvTr(pattern, { { u"n"_s, row.children.size() }, { u"defaultRate"_s, defaultText } });
    } else {
        line = zvTr(u"Défaut: {defaultRate}%"_s, { { u"defaultRate"_s, defaultText } });
    }
    return {
        { u"name"_s, row.displayName },
        { u"line"_s, line },
        { u"icon"_s, QVariant::fromValue(top ? vatCategoryIcon(row.iconClass) : vatCategoryIcon(row.iconClass, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF02B))) },
        { u"rateText"_s, vatRateText(row.customRate ? row.customRate : row.defaultRate) },
        { u"custom"_s, row.customRate.has_value() },
        { u"locked"_s, row.locked },
        { u"children"_s, children },
    };
}

void VatDeductionPageState::contextReady()
{
    loadRates();
}

void VatDeductionPageState::reload()
{
    loadRates();
}

void VatDeductionPageState::webOnly(const QString& label) const
{
    const QString notice = vatDeductionWebOnly();
    // The explicit QString gives both branches of the conditional one type, even where + yields a
    // string builder expression.
    toast(label.isEmpty() ? QString(notice + u'.') : QString(label + u" : "_s + notice + u'.'), ZvToasts::Info);
}

void VatDeductionPageState::openWeb() const
{
    openUrl(ShellLinks::webBaseUrl() + u"/settings/vat-deduction"_s);
}

void VatDeductionPageState::retranslate()
{
    showRows();
}

void VatDeductionPageState::showRows()
{
    QVariantList rows;
    for (const VatDeductionRow& row : std::as_const(m_rows))
        rows.append(rowValue(row, true));
    m_rowModel->replace(std::move(rows));
}

QCoro::Task<VatDeductionPageState::Rates> VatDeductionPageState::fetchRates(Repositories* repositories)
{
    Rates rates;
    // The VAT feed says whether the shop is under the franchise; any failure but a 401 counts as "no" (a 401 fails
    // the load, which ends the session).
    try {
        rates.franchise = (co_await repositories->vatDeclarations.list()).franchise;
    } catch (const ApiException& e) {
        if (e.statusCode() == 401)
            throw;
    } catch (...) {
    }
    // The flag has to be known first: under the franchise the categories aren't requested and rows
    // stays empty. A failure of this second request is not caught here, so it fails the load.
    if (!rates.franchise)
        rates.rows = buildVatDeductionTree(co_await repositories->products.purchaseCategories());
    co_return rates;
}

QCoro::Task<> VatDeductionPageState::loadRates()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    QCoro::Task<std::optional<Rates>> loading = load(fetchRates(repositories), zvTr(u"Impossible de charger les catégories d'achat."_s));
    // Taken once load() has been called and before the wait. If it no longer holds afterwards, the
    // result is dropped and neither signal is emitted.
    const Guard g = currentGeneration();
    const std::optional<Rates> rates = co_await std::move(loading);
    if (!g)
        co_return;
    // No value means the load failed: the rows and flag shown before stay, and just loaded() is
    // emitted.
    if (rates) {
        m_rows = rates->rows;
        m_franchise = rates->franchise;
        showRows();
        Q_EMIT changed();
    }
    Q_EMIT loaded();
}

#include "moc_vat_deduction_page_state.cpp"
