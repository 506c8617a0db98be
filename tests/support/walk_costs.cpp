/*
 * Reads measured seconds per unit from a tab-separated table, spreads units over parts by those
 * seconds, and appends new measurements in the form the reader takes. Parts exchange nothing: each
 * works out the whole deal itself, so all need the same units and table.
 */
#include "walk_costs.h"

#include "test_env.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace WalkCosts {

QHash<QString, double> read(const QString& name)
{
    QHash<QString, double> costs;
    QFile file(testDataDir() + u'/' + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return costs;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Splitting at the last tab lets a unit's name hold tabs; a line with no tab, no name or
        // no number leaves ok false and is skipped.
        const qsizetype tab = line.lastIndexOf(u'\t');
        bool ok = false;
        const double seconds = tab > 0 ? line.mid(tab + 1).toDouble(&ok) : 0;
        if (ok) // a unit timed in several pieces (the pages of one file) costs their sum
            costs[line.left(tab)] += seconds;
    }
    return costs;
}

QHash<QString, int> deal(const QStringList& units, const QHash<QString, double>& costs, int parts)
{
    QList<double> known = costs.values();
    std::sort(known.begin(), known.end());
    // With an even count this is the upper middle: 1, 2, 3, 10 gives 3.
    const double unknown = known.isEmpty() ? 1.0 : known.at(known.size() / 2);
    struct Unit {
        QString name;
        double cost;
    };
    QList<Unit> order;
    for (const QString& name : units)
        order.append({ name, costs.value(name, unknown) });
    // Equal costs fall back to the name, as std::sort keeps no order among equals.
    std::sort(order.begin(), order.end(), [](const Unit& a, const Unit& b) { return a.cost != b.cost ? a.cost > b.cost : a.name < b.name; });
    // At least one part, so that min_element's result can be dereferenced.
    QList<double> load(std::max(parts, 1), 0.0);
    QHash<QString, int> dealt;
    for (const Unit& unit : order) {
        // Costs 5, 4, 3, 3 over two parts go to 0, 1, 1, 0: loads 8 and 7.
        const auto lightest = std::min_element(load.begin(), load.end());
        *lightest += unit.cost;
        dealt.insert(unit.name, int(lightest - load.begin()));
    }
    return dealt;
}

Timed::Timed(QString unit)
    : m_unit(std::move(unit))
{
    m_clock.start();
}

Timed::~Timed()
{
    const QString path = qEnvironmentVariable("ORVANTIS_WALK_COSTS");
    if (path.isEmpty())
        return;
    QFile file(path);
    // Appending keeps the lines of earlier pieces; a file that won't open loses this one silently.
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write((m_unit + u'\t' + QString::number(double(m_clock.elapsed()) / 1000.0, 'f', 2) + u'\n').toUtf8());
}

} // namespace WalkCosts
