/*
 * Holds three JSON texts as constants: one for the user account and two for the shop, a company
 * with many answers filled in and a sole trader with few. The constants are inline, so several
 * source files can include the header without clashing definitions. Line breaks and indentation
 * between members are part of the text but mean nothing in JSON, so the bodies suit a comparison
 * of parsed objects, not of raw bytes.
 */
#pragma once

#include "build_config.h"

// The bodies the questionnaire is expected to send, kept out of the test file for moc, which cannot read raw strings.
namespace QuizSubmissionExpected {
// The raw string is closed around ORVANTIS_REGISTER_HUMAN_CHECK so that adjacent literals join
// into one; the macro must therefore expand to a string literal.
inline const char* const kExpectedUser = R"({"firstname":"Élise","lastname":"Lambert","first_name":"Élise","last_name":"Lambert",
            "phone":"+32475123456","password":"Printemps2025","password_confirmation":"Printemps2025","country_id":22,"language_id":4,
            "timezone_id":319,"accept_cgv":1,"referral_code":"AMI42","human_check":")" ORVANTIS_REGISTER_HUMAN_CHECK R"("})";
inline const char* const kExpectedShop = R"({"name":"SA Brasserie du Bocq","company-name":"SA Brasserie du Bocq","legal_form_id":3,
            "email":"info@bocq.be","phone":"+3282610780","address":"Rue de la Brasserie 4","postal_code":"5530","city":"Yvoir","country_id":22,
            "establishment_name":"Brasserie","establishment_address":"Rue de la Brasserie 4","establishment_postal_code":"5530",
            "establishment_city":"Yvoir","parent_category":1,"shop_category":6,"shop_category_id":6,"company_size_id":3,"vat_regime_slug":"normal",
            "bank_iban":"BE68539007547034","bank_bic":"BBRUBEBB","bank_id":4,"bank_name":"ING","enterprise_counter_id":3,"peppol_requested":"1",
            "fiduciary_mode":"existing","fiduciary_id":2,"vat-number":"BE0403199702","company_identification":"BE0403199702","has_website":"1",
            "website_url":"https://bocq.be","website":"https://bocq.be","sales_invoices_per_month":40,"purchase_invoices_per_month":0,
            "language_id":4,"structure_type":1,"devise_id":1,"timezone_id":319})";
// Unanswered parts differ in form: phone, bank and VAT keys are left out, while postal_code is
// sent as empty text and the invoice counts as 0.
inline const char* const kExpectedSoleTrader = R"({"name":"Élise Lambert","company-name":"Élise Lambert","legal_form_id":1,"email":"elise@lambert.be",
            "address":"Rue Haute 1","postal_code":"","city":"Namur","country_id":22,"parent_category":4,"shop_category":4,"shop_category_id":4,
            "pending_enterprise_counter":"Guichet de Namur","peppol_requested":"0","fiduciary_mode":"none","has_website":"0",
            "sales_invoices_per_month":0,"purchase_invoices_per_month":0,"language_id":4,"structure_type":1,"devise_id":1,"timezone_id":319})";
}
