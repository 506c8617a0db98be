#pragma once

#include "core/decimal.h"
#include "data/models/vat_declaration.h"
#include "ui/components/buttons/zv_paint.h"

#include <QColor>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class PageContext;

/** What the VAT screens share: a period's status and its presentation, the card's figures, the writes' failure text and the notices. */
namespace Vat {

/** A period's status, from its two flags: paid first, then submitted, else pending. */
enum class VatStatus { Pending, Submitted, Paid };

[[nodiscard]] VatStatus statusOf(const VatDeclaration& period);
/** "pending", "submitted" or "paid", the keys the views and filters use. */
[[nodiscard]] QString statusKey(VatStatus status);
[[nodiscard]] std::optional<VatStatus> statusFromKey(const QString& key);

/** The presentation of a status: its translated label, its gradient and its regular icon's code point. */
namespace VatStatusUi {
[[nodiscard]] QString label(VatStatus status);
[[nodiscard]] ZvGradient gradient(VatStatus status);
[[nodiscard]] int icon(VatStatus status);
} // namespace VatStatusUi

/** A linear gradient from the top left to the bottom right through three evenly spaced colours. */
[[nodiscard]] ZvGradient vatGradient(QRgb first, QRgb second, QRgb third);
/** One colour twice: a plain fill where a gradient is expected. */
[[nodiscard]] ZvGradient vatSolid(QRgb colour);

/** "/vat/" and the period's slug, or its token when the slug is empty. */
[[nodiscard]] QString vatShowPath(const VatDeclaration& period);

/** The address of the tax administration's VAT e-service (a build setting). */
[[nodiscard]] QString intervatUrl();
/** The web front end's host name (from the build setting of its address). */
[[nodiscard]] QString webHost();
/** The notice of an action the mobile API lacks: "{what} n'est pas encore disponible …", translated. */
[[nodiscard]] QString notAvailableText(const QString& what);
/** Shows that notice as an info toast. */
void vatNotAvailable(PageContext* context, const QString& what);

/** The balance of a period: collected minus deductible VAT, exact, with its side under a tolerance of 0.004. */
struct Balance {
    enum Kind { Pay, Recover, Neutral };
    Kind kind = Neutral;
    Decimal signedAmount;
};
[[nodiscard]] Balance balanceOf(const VatDeclaration& period);
/** The deadline: the period's own, else the end date plus 20 days, else none. */
[[nodiscard]] std::optional<QDate> deadlineOf(const VatDeclaration& period);

/** What a refused or failed write of the VAT screens says when the backend gives no message. */
[[nodiscard]] QString writeFailedText();

/**
 * Asks to confirm a submission (the notice that nothing is filed with the tax office), through the context (none
 * without one): true only on "Confirmer".
 */
QCoro::Task<bool> showVatSubmitConfirm(QPointer<PageContext> context);

} // namespace Vat
