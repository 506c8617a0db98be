#pragma once

#include "data/models/social_contribution.h"

#include <qcorotask.h>

class PageContext;

/** The creation wizard in a modal: true when a contribution was created. */
QCoro::Task<bool> showSocialContributionCreateModal(PageContext* context);
/** The yearly recap in a modal; completes when it closes. */
QCoro::Task<> showSocialContributionRecapModal(PageContext* context);
/** The detail of a contribution in a modal: true when something changed. */
QCoro::Task<bool> showSocialContributionDetailModal(PageContext* context, SocialContribution contribution);
