#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>

/**
 * The filter cases that the customers and the suppliers lists both pass: the columns "key" and "values" (one filter
 * section's set) and "rule", which rows must pass; partyListRulePasses reads a rule for one row.
 */
inline void addPartyListFilterRows()
{
    using namespace Qt::StringLiterals;
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("rule");
    QTest::newRow("status active") << u"status"_s << QStringList { u"active"_s } << u"!archived"_s;
    QTest::newRow("status archived") << u"status"_s << QStringList { u"archived"_s } << u"archived"_s;
    QTest::newRow("vat with") << u"vat"_s << QStringList { u"with"_s } << u"vat"_s;
    QTest::newRow("vat without") << u"vat"_s << QStringList { u"without"_s } << u"!vat"_s;
    QTest::newRow("vat both") << u"vat"_s << QStringList { u"with"_s, u"without"_s } << u"none"_s;
    QTest::newRow("peppol yes") << u"peppol"_s << QStringList { u"yes"_s } << u"peppol"_s;
    QTest::newRow("peppol no") << u"peppol"_s << QStringList { u"no"_s } << u"!peppol"_s;
    QTest::newRow("country France") << u"country"_s << QStringList { u"75"_s } << u"france"_s;
    QTest::newRow("empty set is off") << u"status"_s << QStringList {} << u"all"_s;
}

/** Whether a row with these traits passes a rule of addPartyListFilterRows ("france": the country 75). */
inline bool partyListRulePasses(const QString& rule, bool archived, bool vat, bool peppol, std::optional<qint64> countryId)
{
    using namespace Qt::StringLiterals;
    return rule == "all"_L1      ? true
        : rule == "none"_L1      ? false
        : rule == "archived"_L1  ? archived
        : rule == "!archived"_L1 ? !archived
        : rule == "vat"_L1       ? vat
        : rule == "!vat"_L1      ? !vat
        : rule == "peppol"_L1    ? peppol
        : rule == "!peppol"_L1   ? !peppol
                                 : countryId.value_or(0) == 75;
}
