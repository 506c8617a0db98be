#pragma once

#include "app/pages/page_state.h"
#include "data/models/hr_prestation.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

struct HrEmployee;

/** A suggested attendance code of the prestations sheet. */
struct HrCalCode {
    QString code;
    QString label; // French
    quint32 color; // ARGB
};

/**
 * One employee's monthly prestations sheet: a line a day of the month, each saved on its own when the user leaves
 * it, and the month's summary. Saves are numbered per line, so only a line's latest answer sets its status and the
 * summary, and a failure rolls the line back only when no newer save of it started.
 */
class HrPrestationsState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    // A number in QML, which has no 64-bit integer property type.
    Q_PROPERTY(double employeeId READ employeeIdNumber WRITE setEmployeeIdNumber NOTIFY inputsChanged)
    Q_PROPERTY(int month READ month NOTIFY changed)
    Q_PROPERTY(int year READ year NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY changed)
    Q_PROPERTY(QString workedDays READ workedDays NOTIFY changed)
    Q_PROPERTY(QString workedHours READ workedHours NOTIFY changed)
    Q_PROPERTY(QString totalHours READ totalHours NOTIFY changed)
    Q_PROPERTY(ZvRowsModel* rows READ rows CONSTANT)

public:
    explicit HrPrestationsState(QObject* parent = nullptr);
    ~HrPrestationsState() override;

    [[nodiscard]] qint64 employeeId() const { return m_employeeId; }
    void setEmployeeId(qint64 id);
    [[nodiscard]] double employeeIdNumber() const { return double(m_employeeId); }
    void setEmployeeIdNumber(double id) { setEmployeeId(qint64(id)); }
    [[nodiscard]] int month() const { return m_month; }
    [[nodiscard]] int year() const { return m_year; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool hasSummary() const { return m_summary.has_value(); }
    [[nodiscard]] QString workedDays() const;
    [[nodiscard]] QString workedHours() const;
    [[nodiscard]] QString totalHours() const;
    [[nodiscard]] ZvRowsModel* rows() const { return m_rows; }
    [[nodiscard]] qsizetype lineCount() const { return m_lines.size(); }

    /** Starts on the month given (tests; the view starts on the current month). */
    void setMonthYear(int month, int year);

    Q_INVOKABLE void load();
    /** Saves the line being edited, then shows the previous (-1) or next (+1) month. */
    Q_INVOKABLE void nav(int step);
    /** The code field's text of a day as typed; the line keeps it in upper case. */
    Q_INVOKABLE void setCode(int day, const QString& text);
    /** The hours field's text of a day as typed. */
    Q_INVOKABLE void setHours(int day, const QString& text);
    /** Saves the day's line when its fields differ from what was last saved. */
    Q_INVOKABLE void save(int day);
    /** The sheet closes: a changed line is still saved, nothing else starts after. */
    Q_INVOKABLE void finish();

    /** The suggested codes that match the text (upper case, trimmed): all for an empty text. */
    Q_INVOKABLE static QVariantList suggestions(const QString& text);
    [[nodiscard]] static const QList<HrCalCode>& calCodes();
    /** The hours typed: a decimal within 0 to 24, "," read as "."; none when it is not a number. */
    [[nodiscard]] static std::optional<double> parseHours(const QString& text);

    QCoro::Task<> loadTask();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void loaded();
    /** A save's answer (or failure) was taken into account. */
    void saveEnded(int day);

protected:
    void contextReady() override;

private:
    struct Line {
        int day = 1;
        QString code;
        QString hours;
        std::optional<QString> status;
        QString savedCode;
        QString savedHours;
        quint64 saves = 0; // number of the line's latest save
    };

    QCoro::Task<> saveTask(int day, QString code, QString hoursText, std::optional<double> hours);
    [[nodiscard]] Line* line(int day);
    void rebuildRows();

    qint64 m_employeeId = 0;
    int m_month;
    int m_year;
    QList<Line> m_lines;
    quint64 m_linesEpoch = 0; // changes whenever the lines are replaced
    std::optional<HrPrestationSummary> m_summary;
    bool m_closed = false;
    ZvRowsModel* m_rows;
};

/** The prestations sheet of the employee, through the context (none without one); completes when it closes. */
QCoro::Task<> showHrPrestationsModal(QPointer<PageContext> context, HrEmployee employee);
