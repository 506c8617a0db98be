/*
 * Derives what the VAT screens show from a declaration's raw fields, and runs the notices they
 * share. Two flags become a status, which the key, label, gradient and icon functions each map on
 * their own, so a new status has to be added to every one of them. Balance and deadline are
 * computed afresh at each call, with no cached state. The toast and the confirmation both go
 * through a PageContext and do nothing without one.
 */
#include "vat_shared.h"

#include "app/pages/page_context.h"
#include "build_config.h"
#include "core/i18n.h"
#include "core/web_base.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/dates/zv_dates.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace Vat {

VatStatus statusOf(const VatDeclaration& period)
{
    if (period.paid)
        return VatStatus::Paid;
    if (period.submitted)
        return VatStatus::Submitted;
    return VatStatus::Pending;
}

QString statusKey(VatStatus status)
{
    // Pending leaves the switch for the final return, so a value outside the enumerators also
    // reads as "pending"; label(), gradient() and icon() are built the same way.
    switch (status) {
    case VatStatus::Paid:
        return u"paid"_s;
    case VatStatus::Submitted:
        return u"submitted"_s;
    case VatStatus::Pending:
        break;
    }
    return u"pending"_s;
}

std::optional<VatStatus> statusFromKey(const QString& key)
{
    // The reverse of statusKey(): the literals in both must stay equal. An unknown key gives no
    // value, which leaves the choice of a default to the caller.
    if (key == "pending"_L1)
        return VatStatus::Pending;
    if (key == "submitted"_L1)
        return VatStatus::Submitted;
    if (key == "paid"_L1)
        return VatStatus::Paid;
    return std::nullopt;
}

namespace VatStatusUi {

QString label(VatStatus status)
{
    switch (status) {
    case VatStatus::Paid:
        return zvTr(u"Payée"_s);
    case VatStatus::Submitted:
        return zvTr(u"Soumise"_s);
    case VatStatus::Pending:
        break;
    }
    return zvTr(u"En attente"_s);
}

ZvGradient gradient(VatStatus status)
{
    switch (status) {
    case VatStatus::Paid:
        return vatGradient(0xFF3B82F6, 0xFF4F46E5, 0xFF6D28D9);
    case VatStatus::Submitted:
        return vatGradient(0xFF6366F1, 0xFF4F46E5, 0xFF4338CA);
    case VatStatus::Pending:
        break;
    }
    return vatGradient(0xFF8B5CF6, 0xFF9333EA, 0xFF4338CA);
}

int icon(VatStatus status)
{
    switch (status) {
    case VatStatus::Paid:
        return 0xF058;
    case VatStatus::Submitted:
        return 0xF1D8;
    case VatStatus::Pending:
        break;
    }
    return 0xF017;
}

} // namespace VatStatusUi

ZvGradient vatGradient(QRgb first, QRgb second, QRgb third)
{
    // Colours are 0xAARRGGBB and fromRgba() keeps the alpha byte, so a value written without its
    // leading FF would come out transparent.
    return ZvGradients::linear({ QColor::fromRgba(first), QColor::fromRgba(second), QColor::fromRgba(third) }, {}, QPointF(-1, -1), QPointF(1, 1));
}

ZvGradient vatSolid(QRgb colour)
{
    return ZvGradients::linear({ QColor::fromRgba(colour), QColor::fromRgba(colour) }, {}, QPointF(-1, -1), QPointF(1, 1));
}

QString vatShowPath(const VatDeclaration& period)
{
    return u"/vat/"_s + (period.slug.isEmpty() ? period.token : period.slug);
}

QString intervatUrl()
{
    return QString::fromUtf8(ORVANTIS_INTERVAT_URL);
}

QString webHost()
{
    // An address without a scheme parses as a path and has no host; the whole setting is then
    // returned, so the notice still names a place to go.
    const QUrl url(WebBase::url());
    return url.host().isEmpty() ? WebBase::url() : url.host();
}

QString notAvailableText(const QString& what)
{
    return zvTr(u"{what} n'est pas encore disponible dans l'application (absent de l'API mobile). Utilisez "_s, { { u"what"_s, what } }) + webHost() + u"."_s;
}

void vatNotAvailable(PageContext* context, const QString& what)
{
    if (context)
        context->toast(notAvailableText(what), ZvToasts::Info, 4000);
}

Balance balanceOf(const VatDeclaration& period)
{
    // An amount that can't be converted counts as a default Decimal, so the subtraction can still
    // go ahead.
    const Decimal collected = Decimal::fromDouble(period.vatCollected).value_or(Decimal());
    const Decimal deductible = Decimal::fromDouble(period.vatDeductible).value_or(Decimal());
    const Decimal d = collected - deductible;
    static const Decimal tolerance = Decimal::fromScaled(4, 3);
    Balance balance;
    balance.signedAmount = d;
    // Both comparisons are strict: a difference of 0.01 is Pay, -0.01 is Recover, and exactly
    // 0.004 on either side keeps the default Neutral. signedAmount is left unrounded in all three
    // cases.
    if (d > tolerance)
        balance.kind = Balance::Pay;
    else if (d < -tolerance)
        balance.kind = Balance::Recover;
    return balance;
}

std::optional<QDate> deadlineOf(const VatDeclaration& period)
{
    if (period.deadlineDate)
        return period.deadlineDate->date();
    // A period ending on 31 March gets 20 April; addDays() carries over month and year ends.
    if (period.endDate)
        return period.endDate->date().addDays(20);
    return std::nullopt;
}

QString writeFailedText()
{
    return zvTr(u"Une erreur est survenue. Réessayez."_s);
}

QCoro::Task<bool> showVatSubmitConfirm(QPointer<PageContext> context)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Vat/VatSubmitNotice.qml"_s);
    options.title = u"Confirmer la soumission"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF05A));
    options.size = ZvModalSize::Md;
    options.properties = { { u"context"_s, QVariant::fromValue(context.data()) } };
    const QVariant closed = co_await context->modal(options);
    // A dialog closed without a value counts as a refusal, just like false. The context is not
    // used again after the wait, during which its page may have gone.
    co_return closed.isValid() && closed.toBool();
}

} // namespace Vat
