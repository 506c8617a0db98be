/*
 * Shows the mark-paid modal and turns whatever it closes with into a checked result.
 * showSchedMarkPaid suspends until the modal closes, then leaves the decision to
 * schedMarkPaidResultOf, which accepts only a map with a positive amount.
 */
#include "zv_schedule_mark_paid.h"

#include "core/i18n.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QJSValue>
#include <QVariantMap>

using namespace Qt::StringLiterals;

std::optional<ScheduleMarkPaidResult> schedMarkPaidResultOf(const QVariant& closed)
{
    QVariant value = closed;
    // Unwrapped first, so that a JavaScript null or undefined is caught by the test below.
    if (value.canConvert<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QVariantMap map = value.toMap();
    if (!map.contains(u"amount"_s))
        return std::nullopt;
    bool ok = false;
    const double amount = map.value(u"amount"_s).toDouble(&ok);
    // Written as a negated comparison so that NaN is refused too; "amount <= 0" would let it pass.
    if (!ok || !(amount > 0))
        return std::nullopt;
    QDateTime date = map.value(u"date"_s).toDateTime();
    // A missing or unreadable date does not cancel the payment; the current time stands in.
    if (!date.isValid())
        date = QDateTime::currentDateTime();
    return ScheduleMarkPaidResult { amount, date };
}

QCoro::Task<std::optional<ScheduleMarkPaidResult>> showSchedMarkPaid(double amount, QString subtitle, QUrl extra)
{
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Ui/ZvScheduleMarkPaidForm.qml"_s);
    options.title = u"Marquer comme payé"_s;
    options.subtitle = subtitle;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF560));
    options.size = ZvModalSize::Sm;
    options.properties = { { u"amount"_s, amount } };
    if (extra.isValid())
        options.properties.insert(u"extraUrl"_s, extra);
    const QVariant closed = co_await showZvModal(options);
    co_return schedMarkPaidResultOf(closed);
}
