#pragma once

#include "data/repositories/agenda_repository.h"
#include "data/repositories/api_keys_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/changelog_repository.h"
#include "data/repositories/customer_groups_repository.h"
#include "data/repositories/customers_repository.h"
#include "data/repositories/documents_repository.h"
#include "data/repositories/hr_repository.h"
#include "data/repositories/legal_repository.h"
#include "data/repositories/messenger_repository.h"
#include "data/repositories/notifications_repository.h"
#include "data/repositories/ocr_repository.h"
#include "data/repositories/peppol_repository.h"
#include "data/repositories/products_repository.h"
#include "data/repositories/reference_repository.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/sidebar_repository.h"
#include "data/repositories/stock_repository.h"
#include "data/repositories/store_locations_repository.h"
#include "data/repositories/suppliers_repository.h"
#include "data/repositories/tags_repository.h"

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

    /** Forgets what belongs to the current shop (the memoised reference lists, the tag caches) so it is read again (after a shop switch). */
    void clearCaches();

    // In the order they are built.
    ApiClient& client;
    AuthRepository auth;
    DocumentsRepository documents;
    CustomersRepository customers;
    SuppliersRepository suppliers;
    ProductsRepository products;
    BankRepository bank;
    PeppolRepository peppol;
    MessengerRepository messenger;
    NotificationsRepository notifications;
    SettingsRepository settings;
    SidebarRepository sidebar;
    ReferenceRepository reference;
    ChangelogRepository changelog;
    AgendaRepository agenda;
    OcrRepository ocr;
    HrRepository hr;
    CustomerGroupsRepository customerGroups;
    StoreLocationsRepository storeLocations;
    LegalRepository legal;
    ApiKeysRepository apiKeys;
    TagsRepository tags;
    StockRepository stock;
};
