#pragma once

#include "app/router/page_spec.h"

#include <QString>
#include <QVariant>

#include <optional>

class PageRegistry;

/** Registers the signed-out routes, outside the shell, with their builders below. */
void registerPages_auth(PageRegistry& registry);

/**
 * The builders of the signed-out routes: each returns the screen to show, its initial
 * properties and where each of the screen's actions leads. A screen not built yet has an empty
 * component (the router view shows the coming-soon page) but keeps its actions.
 */
namespace AuthPages {

/** "/splash": the splash screen, shown for 1500 ms at least. */
[[nodiscard]] PageSpec splash();
/** "/login": success, register, forgotPassword and twoFactor (data {"email", "password"}). */
[[nodiscard]] PageSpec login();
/** "/register": success and back. */
[[nodiscard]] PageSpec registerAccount();
/** "/forgot-password": login and register (the two footer links). */
[[nodiscard]] PageSpec forgotPassword();
/** "/reset-password/:token": the token (empty when missing) and the optional e-mail; back and done. */
[[nodiscard]] PageSpec resetPassword(QString token, std::optional<QString> email);
/** "/two-factor-challenge": e-mail and password taken from the extra data when it is a map; success and back. */
[[nodiscard]] PageSpec twoFactor(QVariant extra);
/** "/email/verify": verified and back. */
[[nodiscard]] PageSpec verifyEmail();
/** "/registration/quiz": the onboarding questionnaire; done and back, with the optional referral code. */
[[nodiscard]] PageSpec quiz(std::optional<QString> referralCode);

} // namespace AuthPages
