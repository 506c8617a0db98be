/*
 * Opens QML views through the page context's modal() and turns what each one leaves behind into a
 * typed C++ result. The create, payment and link forms answer with the value they close with, the
 * detail writes into an outcome object passed to it, and the recap has no result. A null context
 * is tested first in each function and gives the same result as a cancelled modal, so callers need
 * no separate check.
 */
#include "show_social_contribution_modals.h"

#include "app/pages/page_context.h"
#include "core/i18n.h"
#include "social_contribution_vocabulary.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJSValue>
#include <QUrl>

using namespace Qt::StringLiterals;

QCoro::Task<bool> showSocialContributionCreateModal(QPointer<PageContext> context)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/SocialContributions/CreationWizard.qml"_s);
    options.title = u"Nouvelle cotisation"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF3ED));
    options.size = ZvModalSize::Md;
    QVariant closed = co_await context->modal(options);
    // A value closed from QML can arrive wrapped in a QJSValue, and unwrapping it lets the tests
    // below see the inner value. A JavaScript undefined, for example, becomes an invalid QVariant
    // and counts as a dismissal.
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    // True only for a creation; "Annuler" (false) and a dismissal (none) reload nothing.
    co_return closed.isValid() && !closed.isNull() && closed.toBool();
}

QCoro::Task<> showSocialContributionRecapModal(QPointer<PageContext> context)
{
    if (!context)
        co_return;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/SocialContributions/YearlyRecap.qml"_s);
    options.title = u"Récapitulatif annuel"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xE0E3));
    options.size = ZvModalSize::Md;
    (void)co_await context->modal(options);
}

QCoro::Task<bool> showSocialContributionDetailModal(QPointer<PageContext> context, SocialContribution contribution)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/SocialContributions/ContributionDetail.qml"_s);
    // Computed once, from the record the page listed.
    options.title = scDisplayName(contribution);
    // The names in braces must match the keys of textValues.
    options.subtitle = u"{reference} · {period}"_s;
    options.textValues = { { u"reference"_s, contribution.reference }, { u"period"_s, contribution.period() } };
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF3ED));
    options.size = ZvModalSize::Lg;
    // The detail tells its outcome through this holder when the modal ends.
    auto* holder = new ZvModalOutcome;
    // The coroutine owns the holder and QML only borrows it through the property, so it has to
    // outlive the modal and is deleted after the await.
    options.properties = { { u"contribution"_s, QVariant::fromValue(contribution) }, { u"outcome"_s, QVariant::fromValue(holder) } };
    (void)co_await context->modal(options);
    const bool changed = holder->changed();
    delete holder;
    co_return changed;
}

QCoro::Task<std::optional<QJsonObject>> showSocialContributionMarkPaidModal(
    QPointer<PageContext> context, SocialInstallment installment, double amount, std::optional<qint64> paymentTypeId, std::optional<qint64> bankAccountId)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/SocialContributions/InstallmentPaymentForm.qml"_s);
    options.title = u"Payer"_s;
    options.subtitle = u"#{number} · {date}"_s;
    options.textValues
        = { { u"number"_s, QString::number(installment.installmentNumber) }, { u"date"_s, installment.dueDate ? opsDateSlash(*installment.dueDate) : u"-"_s } };
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF560));
    options.size = ZvModalSize::Sm;
    // A missing id is passed as an invalid QVariant, which QML sees as undefined, so the form can
    // tell "none" from an id of 0.
    options.properties = { { u"amount"_s, amount }, { u"paymentTypeId"_s, paymentTypeId ? QVariant(*paymentTypeId) : QVariant() },
        { u"bankAccountId"_s, bankAccountId ? QVariant(*bankAccountId) : QVariant() } };
    QVariant closed = co_await context->modal(options);
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    // toMap() gives an empty map for anything that is not a map, so a dismissal, a plain false and
    // an empty body all end as nullopt, and the caller sends nothing.
    const QVariantMap body = closed.toMap();
    if (body.isEmpty())
        co_return std::nullopt;
    co_return QJsonObject::fromVariantMap(body);
}

QCoro::Task<bool> showSocialContributionLinkModal(QPointer<PageContext> context, QString kind, SocialInstallment installment)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/SocialContributions/InstallmentLinkForm.qml"_s);
    // Any kind other than "document" gets the transaction title, subtitle and icon, while the form
    // still receives the kind as it was given.
    const bool document = kind == "document"_L1;
    options.title = document ? u"Lier un document"_s : u"Lier transaction"_s;
    if (document) {
        options.subtitle = u"Échéance #{number}"_s;
        options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xE494));
    } else {
        options.subtitle = u"#{number} · {date} · {amount}"_s;
        options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF09D));
    }
    // One set of values serves both subtitles; the document one uses just the number.
    options.textValues = { { u"number"_s, QString::number(installment.installmentNumber) },
        { u"date"_s, installment.dueDate ? opsDateSlash(*installment.dueDate) : u"-"_s }, { u"amount"_s, opsMoney(installment.amount) } };
    options.size = ZvModalSize::Md;
    options.properties = { { u"kind"_s, kind }, { u"installmentId"_s, installment.id }, { u"amount"_s, installment.amount } };
    QVariant closed = co_await context->modal(options);
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    co_return closed.isValid() && !closed.isNull() && closed.toBool();
}
