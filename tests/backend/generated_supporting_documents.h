#pragma once

class DemoData;

/**
 * The supporting documents of the first shop grown to 30 (social contributions, the special VAT account, fines,
 * taxes, insurance and others, some linked to bank lines, some with a purchase category), two more current accounts,
 * two more lines waiting for an account, and four synchronised bank lines justified as "compte courant" (what the
 * screen reads when the list route is missing). Ids from 811 (documents), 903 (accounts), 9101 (bank lines). Once only.
 */
void addGeneratedSupportingDocuments(DemoData& data);
