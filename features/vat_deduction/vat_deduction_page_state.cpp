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
{
}

QString VatDeductionPageState::webHost()
{
    return QUrl(ShellLinks::webBaseUrl()).host();
}

QVariantMap VatDeductionPageState::rowValue(const VatDeductionRow& row, bool top)
{
    QVariantList children;
    for (const VatDeductionRow& child : row.children)
        children.append(rowValue(child, false));
    const QString defaultText = vatRateText(row.defaultRate);
    QString line;
    if (top) {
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

QVariantList VatDeductionPageState::rowsValue() const
{
    QVariantList out;
    for (const VatDeductionRow& row : m_rows)
        out.append(rowValue(row, true));
    return out;
}

void VatDeductionPageState::contextReady()
{
    if (m_started)
        return;
    m_started = true;
    load();
}

void VatDeductionPageState::reload()
{
    load();
}

void VatDeductionPageState::webOnly(const QString& label) const
{
    const QString notice = vatDeductionWebOnly();
    toast(label.isEmpty() ? QString(notice + u'.') : QString(label + u" : "_s + notice + u'.'), ZvToasts::Info);
}

void VatDeductionPageState::openWeb() const
{
    openUrl(ShellLinks::webBaseUrl() + u"/settings/vat-deduction"_s);
}

QCoro::Task<> VatDeductionPageState::load()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard g = newGeneration();
    m_loading = true;
    m_error.reset();
    Q_EMIT changed();
    std::exception_ptr failure;
    bool franchise = false;
    QList<VatDeductionRow> rows;
    try {
        // The VAT feed says whether the shop is under the franchise; any failure but a 401 counts as "no".
        try {
            franchise = (co_await repositories->vatDeclarations.list()).franchise;
        } catch (const ApiException& e) {
            if (e.statusCode() == 401)
                throw;
        } catch (...) {
        }
        if (!g)
            co_return;
        if (!franchise)
            rows = buildVatDeductionTree(co_await repositories->products.purchaseCategories());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!g)
        co_return;
    if (failure) {
        // A 401 ends the session and changes nothing else.
        if (const std::optional<QString> message = report(failure, zvTr(u"Impossible de charger les catégories d'achat."_s), PageContext::Report::Quiet)) {
            m_loading = false;
            m_error = message;
            Q_EMIT changed();
        }
        Q_EMIT loaded();
        co_return;
    }
    m_rows = rows;
    m_franchise = franchise;
    m_loading = false;
    Q_EMIT changed();
    Q_EMIT loaded();
}

#include "moc_vat_deduction_page_state.cpp"
