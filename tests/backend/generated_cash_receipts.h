#pragma once

#include <QDate>

class DemoData;

/**
 * `count` generated cash receipts of the first shop over the two years before `today` (sales, consultations, collections,
 * refunds, cash outs, a few with customers, a few invoiced), each a transaction of source "cash_receipt" with its receipt
 * document and line: the run command's data set, the screenshots and the register's tests. Ids from 40001 (transactions
 * and documents alike). Once only.
 */
void addGeneratedCashReceipts(DemoData& data, int count = 700, const QDate& today = QDate::currentDate());
