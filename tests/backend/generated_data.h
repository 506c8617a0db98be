#pragma once

#include <QDate>

class DemoData;

/**
 * The run command's data set: the demo data and the long generated lists beside it (5,000 bank lines and the rest), the
 * generated documents over the two years up to `today`, and the dashboard's VAT of the quarter taken from the documents.
 */
void addRunCommandData(DemoData& data, QDate today = QDate::currentDate());
