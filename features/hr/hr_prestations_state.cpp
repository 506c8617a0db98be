/*
 * Keeps a month of attendance lines for one employee, with the typed values next to those last
 * sent. loadTask() replaces all lines; setCode() and setHours() store typing without touching the
 * row model; save() compares, and saveTask() sends a changed line, counting it as saved at once
 * and rolling it back on failure. Two counters decide which answers still matter: m_linesEpoch for
 * a replaced list, and saves for a line sent again. nav() and finish() save every line before they
 * change the month or set m_closed, after which loading and saving do nothing.
 */
#include "hr_prestations_state.h"

#include "core/i18n.h"
#include "data/models/hr_employee.h"
#include "data/repositories/repositories.h"
#include "hr_tools.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QColor>
#include <QDate>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QStringList& hrPrestationsMonthNames()
{
    // French source texts in calendar order; title() translates the name it picks, so a change of
    // language needs no new list.
    static const QStringList names { u"janvier"_s, u"février"_s, u"mars"_s, u"avril"_s, u"mai"_s, u"juin"_s, u"juillet"_s, u"août"_s, u"septembre"_s,
        u"octobre"_s, u"novembre"_s, u"décembre"_s };
    return names;
}

const QStringList& hrPrestationsWeekdays()
{
    // Monday comes first to match QDate::dayOfWeek(), which counts from 1 for Monday.
    static const QStringList names { u"Lun"_s, u"Mar"_s, u"Mer"_s, u"Jeu"_s, u"Ven"_s, u"Sam"_s, u"Dim"_s };
    return names;
}

QString hrPrestationsHoursText(const std::optional<double>& hours)
{
    return hours ? hrPlainNumber(*hours) : QString();
}

} // namespace

HrPrestationsState::HrPrestationsState(QObject* parent)
    : PageState(parent)
    , m_month(QDate::currentDate().month())
    , m_year(QDate::currentDate().year())
    , m_rows(new ZvRowsModel({ "day", "dayLabel", "weekend", "code", "hours", "statusColor", "statusLabel" }, "day", this))
{
}

HrPrestationsState::~HrPrestationsState()
{
    // Covers a sheet destroyed before finish() was called; after a first call this one returns at
    // once.
    finish();
}

void HrPrestationsState::setEmployeeId(qint64 id)
{
    if (id == m_employeeId)
        return;
    m_employeeId = id;
    Q_EMIT inputsChanged();
}

void HrPrestationsState::setMonthYear(int month, int year)
{
    // Clamped because title() uses the month minus one as an index: 0 becomes 1 and 13 becomes 12.
    // Nothing is loaded here.
    m_month = std::clamp(month, 1, 12);
    m_year = year;
    Q_EMIT changed();
}

QString HrPrestationsState::title() const
{
    return zvTr(hrPrestationsMonthNames().at(m_month - 1)) + u' ' + QString::number(m_year);
}

QString HrPrestationsState::workedDays() const
{
    return m_summary ? hrPlainNumber(double(m_summary->workedDays)) : QString();
}

QString HrPrestationsState::workedHours() const
{
    return m_summary ? hrPlainNumber(m_summary->workedHours) : QString();
}

QString HrPrestationsState::totalHours() const
{
    return m_summary ? hrPlainNumber(m_summary->totalHours) : QString();
}

const QList<HrCalCode>& HrPrestationsState::calCodes()
{
    // The codes have to stay in upper case, since suggestions() compares them with an upper-cased
    // text. The order here is the order of the suggestions, and each colour starts with its alpha
    // byte, FF for opaque.
    static const QList<HrCalCode> codes {
        { u"PR"_s, u"Presté"_s, 0xFF10B981 },
        { u"V"_s, u"Vacances / congé annuel"_s, 0xFF3B82F6 },
        { u"CM"_s, u"Congé maladie"_s, 0xFFF59E0B },
        { u"F"_s, u"Jour férié"_s, 0xFF8B5CF6 },
        { u"RC"_s, u"Récupération"_s, 0xFF14B8A6 },
        { u"AB"_s, u"Absent"_s, 0xFFEF4444 },
        { u"AI"_s, u"Absence injustifiée"_s, 0xFFEF4444 },
        { u"CS"_s, u"Congé sans solde"_s, 0xFF9CA3AF },
        { u"CE"_s, u"Petit chômage / événement"_s, 0xFF3B82F6 },
    };
    return codes;
}

QVariantList HrPrestationsState::suggestions(const QString& text)
{
    const QString needle = text.toUpper().trimmed();
    QVariantList out;
    for (const HrCalCode& code : calCodes()) {
        // A code has to start with the text, a label may hold it anywhere. "co" starts no code but
        // is found in three labels, so it gives V, CM and CS.
        if (!needle.isEmpty() && !code.code.startsWith(needle) && !code.label.toUpper().contains(needle))
            continue;
        out.append(QVariantMap { { u"code"_s, code.code }, { u"label"_s, code.label }, { u"color"_s, QVariant::fromValue(QColor::fromRgba(code.color)) } });
    }
    return out;
}

std::optional<double> HrPrestationsState::parseHours(const QString& text)
{
    QString normal = text.trimmed();
    normal.replace(u',', u'.');
    bool ok = false;
    const double value = normal.toDouble(&ok);
    if (!ok || normal.isEmpty())
        return std::nullopt;
    // Out-of-range hours are pulled to the nearest bound, not refused: "7,5" gives 7.5, "30" gives
    // 24 and "-2" gives 0.
    return std::clamp(value, 0.0, 24.0);
}

HrPrestationsState::Line* HrPrestationsState::line(int day)
{
    // The pointer leads into m_lines and holds only until the list is replaced, so it must be
    // looked up again after a co_await. A day without a line gives null.
    for (Line& entry : m_lines) {
        if (entry.day == day)
            return &entry;
    }
    return nullptr;
}

void HrPrestationsState::rebuildRows()
{
    QVariantList rows;
    rows.reserve(m_lines.size());
    for (const Line& entry : m_lines) {
        // dayOfWeek() runs from 1 to 7, so 6 and 7 are the weekend and the value minus one picks
        // the name: 3 March 2025, a Monday, is labelled "Lun 03".
        const QDate date(m_year, m_month, entry.day);
        QString color;
        QString label;
        // A line without a status gets neither colour nor label; a status missing from the known
        // ones still gets a fallback colour, with an empty label.
        if (entry.status && !entry.status->isEmpty()) {
            const std::optional<HrPrestationStatus> known = HrOptions::prestationStatus(entry.status);
            color = known ? known->color.name(QColor::HexArgb) : u"#ff94a3b8"_s;
            label = known ? zvTr(known->label) : QString();
        }
        rows.append(QVariantMap {
            { u"day"_s, entry.day },
            { u"dayLabel"_s, QString(zvTr(hrPrestationsWeekdays().at(date.dayOfWeek() - 1)) + u' ' + QString::number(entry.day).rightJustified(2, u'0')) },
            { u"weekend"_s, date.dayOfWeek() >= 6 },
            { u"code"_s, entry.code },
            { u"hours"_s, entry.hours },
            { u"statusColor"_s, color },
            { u"statusLabel"_s, label },
        });
    }
    m_rows->replace(std::move(rows));
}

void HrPrestationsState::contextReady()
{
    load();
}

// ---- loading ----

void HrPrestationsState::load()
{
    loadTask();
}

QCoro::Task<> HrPrestationsState::loadTask()
{
    if (m_closed)
        co_return;
    const Guard current = newGeneration();
    setError(std::nullopt);
    setLoading(true);
    Q_EMIT changed();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Copied before the wait, as m_month and m_year may move on while the answer is out; the day
    // count has to belong to the month that was asked for.
    const int month = m_month;
    const int year = m_year;
    std::exception_ptr failure;
    std::optional<HrPrestationsMonth> answer;
    try {
        answer = co_await repos->hr.prestations(m_employeeId, month, year);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!current || m_closed)
        co_return;
    if (answer) {
        // The sheet has the month's own number of days: a longer count in the answer would make dates that do not exist.
        const int days = QDate(year, month, 1).daysInMonth();
        QList<Line> lines;
        lines.reserve(days);
        for (int day = 1; day <= days; ++day) {
            Line entry;
            entry.day = day;
            // A day absent from the answer yields a default entry, so the sheet still has a line
            // for it, to be filled in by the user.
            const HrPrestationDay stored = answer->days.value(day);
            entry.code = stored.code.value_or(QString());
            entry.hours = hrPrestationsHoursText(stored.hours);
            entry.status = stored.status;
            // The saved pair starts equal to the shown pair, so a line nobody edits is never sent
            // by save().
            entry.savedCode = entry.code;
            entry.savedHours = entry.hours;
            lines.append(entry);
        }
        m_lines = std::move(lines);
        // Saves still out for the old list compare this number and leave the new lines alone, even
        // though the same day numbers exist in them.
        ++m_linesEpoch;
        m_summary = answer->summary;
        rebuildRows();
    } else {
        (void)report(failure, QString(), PageContext::Report::Quiet); // a 401 ends the session; nothing else shows
        setError(hrToolsErrorText(failure));
    }
    setLoading(false);
    Q_EMIT changed();
    Q_EMIT loaded();
}

void HrPrestationsState::nav(int step)
{
    // Has to run before the month changes: saveTask() builds its date from m_month and m_year, and
    // runs up to its first wait inside this call. Unchanged lines send nothing.
    for (const Line& entry : std::as_const(m_lines))
        save(entry.day);
    // Only the sign of the step counts, and 0 goes forward. From January 2025, -1 gives month 0,
    // which becomes December 2024.
    int month = m_month + (step < 0 ? -1 : 1);
    int year = m_year;
    if (month < 1) {
        month = 12;
        --year;
    } else if (month > 12) {
        month = 1;
        ++year;
    }
    m_month = month;
    m_year = year;
    load();
}

// ---- editing and saving ----

void HrPrestationsState::setCode(int day, const QString& text)
{
    // The rows are not rebuilt while typing; save() does that once the line is left. A day without
    // a line is ignored.
    if (Line* entry = line(day))
        entry->code = text.toUpper();
}

void HrPrestationsState::setHours(int day, const QString& text)
{
    if (Line* entry = line(day))
        entry->hours = text;
}

void HrPrestationsState::save(int day)
{
    if (m_closed)
        return;
    Line* entry = line(day);
    if (!entry)
        return;
    const QString code = entry->code.toUpper().trimmed();
    const bool reshaped = code != entry->code;
    entry->code = code;
    QString hoursText = entry->hours.trimmed();
    // The comparison uses the point form, so "7,5" typed over a saved "7.5" is no change and sends
    // nothing.
    hoursText.replace(u',', u'.');
    if (code == entry->savedCode && hoursText == entry->savedHours) {
        // Trimming altered the stored code though nothing needs sending, so the rows are rebuilt
        // to show it, for example "PR" for "PR ".
        if (reshaped)
            rebuildRows();
        return;
    }
    saveTask(day, code, hoursText, parseHours(hoursText));
}

QCoro::Task<> HrPrestationsState::saveTask(int day, QString code, QString hoursText, std::optional<double> hours)
{
    Line* entry = line(day);
    Repositories* repos = repositories();
    if (!entry || !repos)
        co_return;
    // The values before this save, kept for the rollback. They are read before savedCode,
    // savedHours and status are overwritten below.
    const QString noteCode = entry->savedCode;
    const QString noteHours = entry->savedHours;
    const std::optional<QString> noteStatus = entry->status;
    // Marked as saved before the answer comes, so leaving the line again without an edit does not
    // send it twice.
    entry->savedCode = code;
    entry->savedHours = hoursText;
    entry->status = HrOptions::statusForCode(code);
    // Number and epoch together identify this save: the first detects a newer save of the same
    // line, the second a reloaded list.
    const quint64 number = ++entry->saves;
    const quint64 epoch = m_linesEpoch;
    const QDate date(m_year, m_month, day);
    const qint64 employeeId = m_employeeId;
    rebuildRows();
    Q_EMIT changed();

    const Guard alive = guard();
    // Each edit of a line is sent, a newer one while an older is out: every save is an action of its own.
    const std::optional<HrPrestationSaveResult> answer
        = co_await act([repos, employeeId, code, date, hours] { return repos->hr.savePrestation(employeeId, code, date, hours); }, QString(),
            { .name = u"save:%1:%2"_s.arg(day).arg(number),
                .how = PageContext::Report::Quiet,
                .failed = [this](const std::optional<QString>&, std::exception_ptr failure) {
                    // Once the sheet is closed, a failed save shows no toast.
                    if (m_closed || !context())
                        return;
                    ZvToastOptions options;
                    options.title = u"Enregistrement impossible"_s;
                    context()->toasts().show(hrToolsErrorText(failure), ZvToasts::Error, options);
                } });
    if (!alive || m_closed)
        co_return;
    // Only the line's latest save speaks for it: an older answer neither sets its status nor rolls back a newer edit.
    Line* current = m_linesEpoch == epoch ? line(day) : nullptr;
    // If saves 1 and 2 of a day are both out, saves is 2, so the answer to 1 is skipped whenever
    // it arrives and only the answer to 2 sets the status and the summary.
    if (current && current->saves == number) {
        if (answer) {
            current->status = answer->status;
            m_summary = answer->summary;
        } else {
            current->savedCode = noteCode;
            current->savedHours = noteHours;
            current->code = noteCode;
            current->hours = noteHours;
            current->status = noteStatus;
        }
        rebuildRows();
        Q_EMIT changed();
    }
    Q_EMIT saveEnded(day);
}

void HrPrestationsState::finish()
{
    if (m_closed)
        return;
    // The flag is set last because save() returns at once when m_closed is true; set first, it
    // would drop the pending edits.
    for (const Line& entry : std::as_const(m_lines))
        save(entry.day);
    m_closed = true;
}

QCoro::Task<> showHrPrestationsModal(QPointer<PageContext> context, HrEmployee employee)
{
    if (!context)
        co_return;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Hr/HrPrestationsBody.qml"_s);
    options.title = u"Prestations"_s;
    options.subtitle = employee.fullName();
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF073));
    options.size = ZvModalSize::Md;
    options.properties = { { u"employeeId"_s, employee.id } };
    (void)co_await context->modal(options);
}

#include "moc_hr_prestations_state.cpp"
