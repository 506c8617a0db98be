#pragma once

#include "data/models/social_contribution.h"

#include <QJsonObject>
#include <QPointer>
#include <qcorotask.h>

#include <optional>

class PageContext;

// Each opens through the page's context, and none without one (as when dismissed).
/** The creation wizard in a modal: true when a contribution was created. */
QCoro::Task<bool> showSocialContributionCreateModal(QPointer<PageContext> context);
/** The yearly recap in a modal; completes when it closes. */
QCoro::Task<> showSocialContributionRecapModal(QPointer<PageContext> context);
/** The detail of a contribution in a modal: true when something changed. */
QCoro::Task<bool> showSocialContributionDetailModal(QPointer<PageContext> context, SocialContribution contribution);
/** The payment form of an instalment in a modal: the body to send, none when it was cancelled. */
QCoro::Task<std::optional<QJsonObject>> showSocialContributionMarkPaidModal(
    QPointer<PageContext> context, SocialInstallment installment, double amount, std::optional<qint64> paymentTypeId, std::optional<qint64> bankAccountId);
/** The form linking an instalment to a bank transaction ("transaction") or a document ("document"): true once linked. */
QCoro::Task<bool> showSocialContributionLinkModal(QPointer<PageContext> context, QString kind, SocialInstallment installment);
