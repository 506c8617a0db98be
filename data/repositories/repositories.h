/*
 * Gathers the repositories as public value members of one object, so a single reference to it
 * gives access to them all. The registry owns its repositories but not the client, which it holds
 * by reference. Members are built from top to bottom and destroyed in reverse. Calls go straight
 * to the member concerned; the registry itself only steps in to clear caches.
 */
#pragma once

#include "data/repositories/accounting_repository.h"
#include "data/repositories/agenda_repository.h"
#include "data/repositories/api_keys_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/changelog_repository.h"
#include "data/repositories/community_repository.h"
#include "data/repositories/credits_repository.h"
#include "data/repositories/customer_groups_repository.h"
#include "data/repositories/customers_repository.h"
#include "data/repositories/dashboard_repository.h"
#include "data/repositories/depreciations_repository.h"
#include "data/repositories/documents_repository.h"
#include "data/repositories/fixed_charges_repository.h"
#include "data/repositories/hr_repository.h"
#include "data/repositories/integrations_repository.h"
#include "data/repositories/legal_repository.h"
#include "data/repositories/messenger_repository.h"
#include "data/repositories/notifications_repository.h"
#include "data/repositories/ocr_repository.h"
#include "data/repositories/payment_plans_repository.h"
#include "data/repositories/payments_repository.h"
#include "data/repositories/peppol_repository.h"
#include "data/repositories/products_repository.h"
#include "data/repositories/reference_repository.h"
#include "data/repositories/route_sheets_repository.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/sidebar_repository.h"
#include "data/repositories/social_contributions_repository.h"
#include "data/repositories/stock_repository.h"
#include "data/repositories/store_locations_repository.h"
#include "data/repositories/suppliers_repository.h"
#include "data/repositories/supporting_documents_repository.h"
#include "data/repositories/tags_repository.h"
#include "data/repositories/tax_estimations_repository.h"
#include "data/repositories/todo_repository.h"
#include "data/repositories/transactions_repository.h"
#include "data/repositories/vat_declarations_repository.h"
#include "data/repositories/vehicles_repository.h"

// The constructor takes both of these by reference, so this header needs no more than their names.
class ApiClient;
class Prefs;

/**
 * The one registry through which pages and controllers reach the backend: the shared client and one
 * repository per backend area, all on that client, so the session's token reaches every request.
 * Built once at start-up; it sends nothing and cannot fail.
 */
class Repositories {
public:
    // The client is kept by reference and not copied, so it must outlive this object and the
    // requests still running on it.
    Repositories(ApiClient& client, Prefs& prefs);
    // Declaring the copy operations as deleted also stops the compiler from generating move
    // operations. The object therefore stays where it was built, and references to its members
    // hold for its whole lifetime.
    Repositories(const Repositories&) = delete;
    Repositories& operator=(const Repositories&) = delete;

    /** Forgets the memoised reference lists so they are read again (after a shop switch). */
    void clearCaches();

    // In the order they are built.
    ApiClient& client;
    // C++ initialises members in the order of these declarations, whatever order the constructor's
    // list uses. Keep the two in step when adding a repository.
    AuthRepository auth;
    DashboardRepository dashboard;
    DocumentsRepository documents;
    CustomersRepository customers;
    SuppliersRepository suppliers;
    ProductsRepository products;
    TransactionsRepository transactions;
    BankRepository bank;
    PeppolRepository peppol;
    MessengerRepository messenger;
    NotificationsRepository notifications;
    SettingsRepository settings;
    SidebarRepository sidebar;
    // Holds memoised lists, which clearCaches empties.
    ReferenceRepository reference;
    CreditsRepository credits;
    ChangelogRepository changelog;
    PaymentPlansRepository paymentPlans;
    TaxEstimationsRepository taxEstimations;
    AgendaRepository agenda;
    CommunityRepository community;
    AccountingRepository accounting;
    OcrRepository ocr;
    TodoRepository todo;
    VehiclesRepository vehicles;
    DepreciationsRepository depreciations;
    RouteSheetsRepository routeSheets;
    HrRepository hr;
    PaymentsRepository payments;
    VatDeclarationsRepository vatDeclarations;
    CustomerGroupsRepository customerGroups;
    StoreLocationsRepository storeLocations;
    SupportingDocumentsRepository supportingDocuments;
    FixedChargesRepository fixedCharges;
    SocialContributionsRepository socialContributions;
    IntegrationsRepository integrations;
    // Takes the preferences besides the client.
    LegalRepository legal;
    ApiKeysRepository apiKeys;
    // Its shop caches are the other half of what clearCaches empties.
    TagsRepository tags;
    StockRepository stock;
};
