#pragma once

#include "data/models/income_category.h"
#include "data/models/income_folder.h"
#include "data/models/tax_estimation.h"

#include <QObject>
#include <QPointer>
#include <qcorotask.h>

#include <functional>
#include <optional>

class PageContext;

/** What the folder modal hands back: a folder to edit, or an estimation to open. */
struct IncomeFolderAction {
    std::optional<IncomeCategory> editFolder;
    std::optional<qint64> estimationId;
};

/** Told when a folder's content changed (the page reloads its folders). */
class TaxChangeHook : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE void notify() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();
};

// Each opens through the page's context, and none without one (as when dismissed).
/** The creation wizard: the created estimation, none when closed otherwise. */
QCoro::Task<std::optional<TaxEstimation>> showTaxEstimationCreateModal(QPointer<PageContext> context);
/** An estimation's detail: true when something changed while it was open. */
QCoro::Task<bool> showTaxEstimationDetailModal(QPointer<PageContext> context, TaxEstimation estimation);
/** A folder's content; `onChanged` runs after each upload and deletion. */
QCoro::Task<std::optional<IncomeFolderAction>> showIncomeFolderModal(QPointer<PageContext> context, IncomeCategory folder, std::function<void()> onChanged);
/** The folder form for a folder, or a new one: true when saved. */
QCoro::Task<bool> showIncomeCategoryModal(QPointer<PageContext> context, std::optional<IncomeCategory> folder);
/** The slip form: true when saved. */
QCoro::Task<bool> showIncomeSlipModal(QPointer<PageContext> context, qint64 year, qint64 estimationId, bool indemnity, std::optional<IncomeOcrPeriod> prefill,
    std::optional<QString> prefillIndemnityType, std::optional<IncomeSlip> slip);
