#pragma once

#include "app/pages/page_state.h"
#include "data/models/hr_card.h"
#include "features/documents/preview/pdf_pages_view.h"
#include "features/documents/preview/pdf_zoom_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

struct HrEmployee;

/**
 * The payslip of one employee for one month: fetched as a PDF, shown in the PDF viewer with its zoom, opened in the
 * system's viewer by "Télécharger". Every fetch has its number, and the view builds a fresh viewer for each.
 */
class HrPayslipState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    // A number in QML, which has no 64-bit integer property type.
    Q_PROPERTY(double employeeId READ employeeIdNumber WRITE setEmployeeIdNumber NOTIFY inputsChanged)
    Q_PROPERTY(QString employeeName READ employeeName WRITE setEmployeeName NOTIFY inputsChanged)
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY inputsChanged)
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY inputsChanged)
    Q_PROPERTY(PdfZoomState* zoomState READ zoomState CONSTANT)
    Q_PROPERTY(PdfBytesLoader* loader READ loader CONSTANT)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY fileChanged)
    Q_PROPERTY(int fetchNumber READ fetchNumber NOTIFY changed)
    Q_PROPERTY(bool showError READ showError NOTIFY changed)
    Q_PROPERTY(bool showZoomBar READ showZoomBar NOTIFY changed)
    Q_PROPERTY(QString zoomText READ zoomText NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)

public:
    explicit HrPayslipState(QObject* parent = nullptr);

    [[nodiscard]] qint64 employeeId() const { return m_employeeId; }
    void setEmployeeId(qint64 id);
    [[nodiscard]] double employeeIdNumber() const { return double(m_employeeId); }
    void setEmployeeIdNumber(double id) { setEmployeeId(qint64(id)); }
    [[nodiscard]] const QString& employeeName() const { return m_employeeName; }
    void setEmployeeName(const QString& name);
    [[nodiscard]] int month() const { return m_month; }
    void setMonth(int month);
    [[nodiscard]] int year() const { return m_year; }
    void setYear(int year);

    [[nodiscard]] PdfZoomState* zoomState() const { return m_zoom; }
    [[nodiscard]] PdfBytesLoader* loader() const { return m_loader; }
    [[nodiscard]] bool hasFile() const { return m_file.has_value(); }
    [[nodiscard]] int fetchNumber() const { return m_fetchNumber; }
    /** The empty state: a failed fetch, or a file the viewer could not show. */
    [[nodiscard]] bool showError() const;
    /** The zoom buttons and percentage: a file the viewer opened. */
    [[nodiscard]] bool showZoomBar() const;
    [[nodiscard]] QString zoomText() const;
    [[nodiscard]] QString fileName() const { return m_file ? m_file->fileName : QString(); }
    [[nodiscard]] const std::optional<HrFile>& file() const { return m_file; }

    /** Fetches the payslip again, with a fresh viewer. */
    Q_INVOKABLE void fetch();
    /** Writes the loaded file to the private temporary folder and opens it; a failure shows a toast. */
    Q_INVOKABLE void download();

    QCoro::Task<> fetchTask();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    /** The file or the error changed (apart from the viewer's notifications, which the view's loader must not follow). */
    void fileChanged();
    /** A fetch ended, whatever its outcome. */
    void fetched();

protected:
    void contextReady() override;

private:
    qint64 m_employeeId = 0;
    QString m_employeeName;
    int m_month = 1;
    int m_year = 2000;
    PdfZoomState* m_zoom;
    PdfBytesLoader* m_loader;
    std::optional<HrFile> m_file;
    int m_fetchNumber = 0;
};

/** The payslip modal of the employee for that month, through the context (none without one); completes when it closes. */
QCoro::Task<> openHrPayslip(QPointer<PageContext> context, HrEmployee employee, int month, int year);
