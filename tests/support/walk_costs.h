#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>

/**
 * A long walk dealt into parts that run side by side, by what each unit of it (a page, an errand) cost when it was
 * last measured, so that the parts take about the same time. The costs are a table kept with the tests' data
 * (`<unit>\t<seconds>` a line, the lines of one unit added up); a unit the table lacks costs the table's median.
 *
 * The walk measures its units again when ORVANTIS_WALK_COSTS names a file: each timed piece appends its line there.
 * One run of every part into an empty file, sorted, is the new table.
 */
namespace WalkCosts {

/** The table at that path under the tests' data folder, empty when there is none. */
[[nodiscard]] QHash<QString, double> read(const QString& name);

/**
 * Each unit's part, of `parts`: the costliest unit first onto the part with the least so far (the lower part on a
 * tie), the same in every process for the same units and table.
 */
[[nodiscard]] QHash<QString, int> deal(const QStringList& units, const QHash<QString, double>& costs, int parts);

/** Times one unit while it lives and, when ORVANTIS_WALK_COSTS names a file, appends its cost there. */
class Timed {
public:
    explicit Timed(QString unit);
    ~Timed();
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

private:
    QString m_unit;
    QElapsedTimer m_clock;
};

} // namespace WalkCosts
