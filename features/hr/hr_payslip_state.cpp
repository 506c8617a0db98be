/*
 * Holds the inputs of one payslip, fetches its PDF and hands the bytes to the viewer. The first
 * fetch starts in contextReady() with the inputs set by then; the setters themselves only signal
 * inputsChanged and leave fetching to fetch(). Each fetchTask() empties m_file, which the loader,
 * the error and zoom flags and download() all read, then fills it again or sets an error.
 * openHrPayslip() opens the modal and passes it the same four inputs.
 */
#include "hr_payslip_state.h"

#include "core/i18n.h"
#include "core/pdf_files.h"
#include "data/models/hr_employee.h"
#include "data/repositories/repositories.h"
#include "features/documents/preview/pdf_pages_view.h"
#include "features/documents/preview/pdf_zoom_state.h"
#include "hr_tools.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

HrPayslipState::HrPayslipState(QObject* parent)
    : PageState(parent)
    , m_zoom(new PdfZoomState(this))
    , m_loader(new PdfBytesLoader(
          [this]() -> QCoro::Task<QByteArray> {
              // Reads m_file when the loader calls it, not when the loader is built, so one loader
              // serves every fetch; without a file it yields an empty array.
              const QByteArray bytes = m_file ? m_file->bytes : QByteArray();
              co_return bytes;
          },
          this))
{
    // The error flag, the zoom bar and the percentage depend on m_zoom, so its changes are passed
    // on for the view to read them again.
    connect(m_zoom, &PdfZoomState::changed, this, &HrPayslipState::changed);
}

void HrPayslipState::setEmployeeId(qint64 id)
{
    if (id == m_employeeId)
        return;
    m_employeeId = id;
    Q_EMIT inputsChanged();
}

void HrPayslipState::setEmployeeName(const QString& name)
{
    if (name == m_employeeName)
        return;
    m_employeeName = name;
    Q_EMIT inputsChanged();
}

void HrPayslipState::setMonth(int month)
{
    if (month == m_month)
        return;
    m_month = month;
    Q_EMIT inputsChanged();
}

void HrPayslipState::setYear(int year)
{
    if (year == m_year)
        return;
    m_year = year;
    Q_EMIT inputsChanged();
}

bool HrPayslipState::showError() const
{
    // A file that arrived can still fail in the viewer; that failure counts only while a file is
    // held.
    return !error().isEmpty() || (m_file && m_zoom->isFailed());
}

bool HrPayslipState::showZoomBar() const
{
    return m_file && m_zoom->loaded() && !m_zoom->isFailed();
}

QString HrPayslipState::zoomText() const
{
    return QString::number(std::lround(m_zoom->effectiveZoom())) + u" %"_s;
}

void HrPayslipState::contextReady()
{
    fetch();
}

void HrPayslipState::fetch()
{
    fetchTask();
}

QCoro::Task<> HrPayslipState::fetchTask()
{
    // A new generation makes the guard of an earlier fetch fail, so a late answer for the previous
    // inputs cannot replace this one.
    const Guard current = newGeneration();
    setError(std::nullopt);
    m_file.reset();
    ++m_fetchNumber;
    m_zoom->restart();
    Q_EMIT fileChanged();
    Q_EMIT changed();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    std::exception_ptr failure;
    std::optional<HrFile> file;
    try {
        file = co_await repos->hr.payslip(m_employeeId, m_employeeName, m_month, m_year);
    } catch (...) {
        // Kept until the guard is checked, so a superseded fetch fails without a report or an
        // error text.
        failure = std::current_exception();
    }
    if (!current)
        co_return;
    if (file) {
        m_file = std::move(file);
    } else {
        // The wording stays the modal's; a 401 still ends the session.
        (void)report(failure, QString(), PageContext::Report::Quiet);
        setError(hrToolsErrorText(failure));
    }
    Q_EMIT fileChanged();
    Q_EMIT changed();
    Q_EMIT fetched();
}

void HrPayslipState::download()
{
    if (!m_file || !context())
        return;
    try {
        (void)openPdfBytes(m_file->bytes, m_file->fileName, context()->urlOpener());
    } catch (const std::exception&) {
        toast(zvTr(u"Téléchargement impossible."_s), ZvToasts::Error);
    }
}

QCoro::Task<> openHrPayslip(QPointer<PageContext> context, HrEmployee employee, int month, int year)
{
    if (!context)
        co_return;
    const QString fullName = employee.fullName();
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Hr/HrPayslipBody.qml"_s);
    options.title = u"Fiche de paie"_s;
    options.subtitle = u"{name} · {month}/{year}"_s;
    // Only the subtitle pads the month: 3 in 2025 shows as "03/2025", while the body receives the
    // plain 3.
    options.textValues = { { u"name"_s, fullName }, { u"month"_s, QString::number(month).rightJustified(2, u'0') }, { u"year"_s, QString::number(year) } };
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF571));
    options.size = ZvModalSize::Xl;
    options.scrollable = false;
    options.forceDialog = true;
    options.padding = QMarginsF();
    options.properties = {
        { u"employeeId"_s, employee.id },
        { u"employeeName"_s, fullName },
        { u"month"_s, month },
        { u"year"_s, year },
    };
    (void)co_await context->modal(options);
}

#include "moc_hr_payslip_state.cpp"
