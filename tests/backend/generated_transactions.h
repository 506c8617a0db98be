#pragma once

#include <QDate>

class DemoData;

/**
 * A year (to `today`) of generated money movements of the first shop in the ledger, of every source: bank-sync rows
 * naming the shop's bank lines (their id, account and bank), Stripe and Mollie payouts, cash book entries in and out,
 * manual entries, Peppol payments and cash receipts; some with notes, some paying a VAT declaration or a payment plan
 * instalment, some linked to a document. Built from a fixed seed, so every run gives the same rows; ids from 60001.
 * Once only: the run command's data set and the screenshots of the transactions and reports pages.
 */
void addGeneratedTransactions(DemoData& data, const QDate& today = QDate::currentDate(), int count = 1200);
