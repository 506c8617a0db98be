/*
 * Fills in the options of the justification modal, passes the line's data to its QML body by
 * property name, and reduces whatever the modal answers to true or absent.
 */
#include "bank_justify_modal.h"

#include "core/i18n.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <cmath>

using namespace Qt::StringLiterals;

QString bankJustifySubtitle(const QString& label, double amount)
{
    QStringList parts;
    if (!label.isEmpty())
        parts.append(label);
    // Zero and negative amounts add no part, so a label with amount 0 gives the label alone,
    // without a separator.
    if (amount > 0)
        parts.append(opsMoney(amount));
    return parts.join(u" · "_s);
}

// The text parameters are taken by value: the coroutine is suspended while the modal is open and
// must own them.
QCoro::Task<std::optional<bool>> showJustifyModal(
    double amount, bool incoming, QString label, std::optional<QString> justification, QString mode, qint64 lineId)
{
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Bank/BankJustifyBody.qml"_s);
    options.title = zvTr(u"Justifier la ligne"_s);
    options.subtitle = bankJustifySubtitle(label, amount);
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF02E));
    options.size = ZvModalSize::Md;
    options.padding = QMarginsF();
    options.properties = {
        { u"lineId"_s, lineId },
        { u"amount"_s, std::abs(amount) },
        { u"incoming"_s, incoming },
        { u"justification"_s, justification.value_or(QString()) },
        { u"mode"_s, mode },
    };
    const QVariant result = co_await showZvModal(options);
    // An invalid, null or false result becomes absent, so callers never receive false.
    if (result.isValid() && !result.isNull() && result.toBool())
        co_return true;
    co_return std::nullopt;
}
