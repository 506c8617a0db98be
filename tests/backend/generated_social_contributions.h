#pragma once

#include <QDate>

class DemoData;

/**
 * 27 generated social contributions of the first shop beside the three of the fixtures (30 in all): seven years
 * around `today`, the three types and the four statuses, with and without quarter, paid, partial and overdue
 * instalments, linked bank transactions and documents, files on contributions and instalments, the counters with
 * their logos; and an inactive bank account and card. The run command's data set, the screenshots and the page's
 * tests. Contribution ids from 101, instalments from 1001, files from 5001. Once only.
 */
void addGeneratedSocialContributions(DemoData& data, const QDate& today = QDate::currentDate());
