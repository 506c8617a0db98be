#pragma once

#include "data/repositories/auth_repository.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/changelog_repository.h"
#include "data/repositories/documents_repository.h"
#include "data/repositories/legal_repository.h"
#include "data/repositories/notifications_repository.h"
#include "data/repositories/reference_repository.h"
#include "data/repositories/sidebar_repository.h"

class ApiClient;
class Prefs;

/**
 * The one registry through which pages and controllers reach the backend: the shared client and one
 * repository per backend area, all on that client, so the session's token reaches every request.
 * Built once at start-up; it sends nothing and cannot fail.
 */
class Repositories {
public:
    Repositories(ApiClient& client, Prefs& prefs);
    Repositories(const Repositories&) = delete;
    Repositories& operator=(const Repositories&) = delete;

    /** Forgets the memoised reference lists so they are read again (after a shop switch). */
    void clearCaches();

    // In the order they are built.
    ApiClient& client;
    AuthRepository auth;
    DocumentsRepository documents;
    BankRepository bank;
    NotificationsRepository notifications;
    SidebarRepository sidebar;
    ReferenceRepository reference;
    ChangelogRepository changelog;
    LegalRepository legal;
};
