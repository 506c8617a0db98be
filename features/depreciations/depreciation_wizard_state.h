#pragma once

#include "app/pages/page_state.h"
#include "core/decimal.h"
#include "data/models/depreciation.h"
#include "data/models/document_line.h"
#include "data/models/document_summary.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QQmlParserStatus>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/** What the page hands the wizard from a detected purchase. */
struct DepreciationPrefill {
    std::optional<qint64> documentId;
    QString documentLabel;
    std::optional<QString> name;
    double acquisitionCost = 0.0;
    std::optional<QDateTime> date;
    QString category;
    qint64 usefulLifeYears = 0;
};
Q_DECLARE_METATYPE(DepreciationPrefill)

/** One purchase document of the picker. */
struct DepDocOption {
    qint64 id = 0;
    QString number; // the document number, else "Doc #<id>"
    std::optional<QString> supplier;
    std::optional<QDateTime> date;
    double amount = 0.0; // never negative
    std::optional<QString> notes;
    [[nodiscard]] QString label() const;
};

/** One line of the chosen document. */
struct DepLineOption {
    qint64 id = 0;
    QString label;
    double amount = 0.0; // never negative
};

/**
 * The depreciation wizard: step 1 picks the purchase document (searched, latest search winning, the documents of
 * depreciated assets left out) and optionally one of its lines, or manual entry; step 2 sets the parameters and
 * creates the asset. Amounts are exact. Lives as long as its modal.
 */
class DepreciationWizardState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currency READ currency WRITE setCurrency NOTIFY changed)
    Q_PROPERTY(QVariantList excludedDocIds READ excludedValue WRITE setExcludedValue NOTIFY changed)
    Q_PROPERTY(QVariant prefill READ prefillValue WRITE setPrefillValue NOTIFY changed)
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY changed)
    Q_PROPERTY(bool manual READ manual WRITE setManual NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY actingChanged)
    /** The save's check or failure beside the form; empty when none. */
    Q_PROPERTY(QString saveError READ saveError NOTIFY changed)
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    Q_PROPERTY(bool menuOpen READ menuOpen WRITE setMenuOpen NOTIFY changed)
    /** [{ id, label, detail }] */
    Q_PROPERTY(QVariantList options READ optionsValue NOTIFY changed)
    Q_PROPERTY(QVariant selectedDocId READ selectedDocIdValue NOTIFY changed)
    Q_PROPERTY(QString docLabel READ docLabel NOTIFY changed)
    Q_PROPERTY(bool linesLoading READ linesLoading NOTIFY changed)
    /** [{ id, label, amount }] */
    Q_PROPERTY(QVariantList lines READ linesValue NOTIFY changed)
    Q_PROPERTY(bool showLines READ showLines NOTIFY changed)
    Q_PROPERTY(QVariant selectedLineId READ selectedLineIdValue NOTIFY changed)
    Q_PROPERTY(double docTotal READ docTotal NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString costText MEMBER m_cost NOTIFY changed)
    Q_PROPERTY(QString residualText MEMBER m_residual NOTIFY changed)
    Q_PROPERTY(QString notes MEMBER m_notes NOTIFY changed)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY changed)
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY changed)
    Q_PROPERTY(QVariant acquisitionDate READ acquisitionDate WRITE setAcquisitionDate NOTIFY changed)
    Q_PROPERTY(QVariant startDate READ startDate WRITE setStartDate NOTIFY changed)
    Q_PROPERTY(int usefulLifeYears READ usefulLifeYears WRITE setUsefulLifeYears NOTIFY changed)
    Q_PROPERTY(QVariantList lifeChoices READ lifeChoices NOTIFY changed)

public:
    explicit DepreciationWizardState(QObject* parent = nullptr);
    ~DepreciationWizardState() override;

    [[nodiscard]] const QString& currency() const { return m_currency; }
    void setCurrency(const QString& currency);
    [[nodiscard]] QVariantList excludedValue() const;
    void setExcludedValue(const QVariantList& ids);
    void setExcluded(QSet<qint64> ids) { m_excluded = std::move(ids); }
    [[nodiscard]] QVariant prefillValue() const { return m_prefill ? QVariant::fromValue(*m_prefill) : QVariant(); }
    void setPrefillValue(const QVariant& value);
    void setPrefill(std::optional<DepreciationPrefill> prefill) { m_prefill = std::move(prefill); }
    [[nodiscard]] int step() const { return m_step; }
    void setStep(int step);
    [[nodiscard]] bool manual() const { return m_manual; }
    /** Manual entry drops the document and the line from the record. */
    void setManual(bool manual);
    [[nodiscard]] bool saving() const { return acting(); }
    [[nodiscard]] QString saveError() const { return m_saveError.value_or(QString()); }
    [[nodiscard]] bool searching() const { return m_searching; }
    [[nodiscard]] bool menuOpen() const { return m_menuOpen; }
    void setMenuOpen(bool open);
    [[nodiscard]] const QList<DepDocOption>& options() const { return m_options; }
    [[nodiscard]] QVariantList optionsValue() const;
    [[nodiscard]] QVariant selectedDocIdValue() const { return m_selectedDoc ? QVariant(m_selectedDoc->id) : QVariant(); }
    [[nodiscard]] QString docLabel() const { return m_docLabel.value_or(QString()); }
    [[nodiscard]] bool linesLoading() const { return m_linesLoading; }
    [[nodiscard]] const QList<DepLineOption>& lines() const { return m_lines; }
    [[nodiscard]] QVariantList linesValue() const;
    [[nodiscard]] bool showLines() const { return m_selectedDoc && (m_linesLoading || m_lines.size() >= 2); }
    [[nodiscard]] QVariant selectedLineIdValue() const { return m_selectedLineId ? QVariant(*m_selectedLineId) : QVariant(); }
    [[nodiscard]] double docTotal() const { return m_docTotal; }
    [[nodiscard]] const QString& category() const { return m_draft.category; }
    void setCategory(const QString& category);
    [[nodiscard]] const QString& method() const { return m_draft.depreciationMethod; }
    void setMethod(const QString& method);
    [[nodiscard]] QVariant acquisitionDate() const { return m_draft.acquisitionDate; }
    void setAcquisitionDate(const QVariant& date);
    [[nodiscard]] QVariant startDate() const { return m_draft.startDate; }
    void setStartDate(const QVariant& date);
    [[nodiscard]] int usefulLifeYears() const { return int(m_draft.usefulLifeYears); }
    void setUsefulLifeYears(int years);
    /** {3, 4, 5, 7, 10, 15, 20, 25, 33} and the record's own life, sorted, as [{ value, label }]. */
    [[nodiscard]] QVariantList lifeChoices() const;
    [[nodiscard]] const DepreciationDraft& draft() const { return m_draft; }

    /** Restarts the 300 ms wait of the search. */
    Q_INVOKABLE void searchChanged(const QString& text);
    QCoro::Task<> searchTask(QString text);
    Q_INVOKABLE void selectDoc(qint64 id);
    QCoro::Task<> selectDocTask(DepDocOption option);
    /** A line id, or none for the whole document. */
    Q_INVOKABLE void selectLine(const QVariant& lineId);
    Q_INVOKABLE void save();
    QCoro::Task<> saveTask();

    /** Spaces dropped, commas read as points, trimmed, read exactly; none when it is not a number. */
    [[nodiscard]] static std::optional<Decimal> parse(const QString& text);
    /** The line options and the signed document total of a document's lines. */
    [[nodiscard]] static std::pair<QList<DepLineOption>, Decimal> readLines(const QList<DocumentLine>& lines);
    /** The picker's options of a search answer, the excluded documents left out. */
    [[nodiscard]] static QList<DepDocOption> readOptions(const QList<DocumentSummary>& items, const QSet<qint64>& excluded);

Q_SIGNALS:
    void changed();
    void finished(bool created);
    /** A search or a lines answer was applied. */
    void searched();
    void linesLoaded();

protected:
    /** Applies the prefill, then runs the first search at once. */
    void contextReady() override;

private:
    QCoro::Task<qint64> resolvePurchaseType();
    void setCost(const Decimal& amount);

    QString m_currency = QStringLiteral("€");
    QSet<qint64> m_excluded;
    std::optional<DepreciationPrefill> m_prefill;
    DepreciationDraft m_draft;
    QString m_name;
    QString m_cost;
    QString m_residual = QStringLiteral("0");
    QString m_notes;
    int m_step = 1;
    bool m_manual = false;
    std::optional<QString> m_saveError;
    std::optional<qint64> m_purchaseTypeId;
    bool m_searching = false;
    bool m_menuOpen = false;
    QList<DepDocOption> m_options;
    std::optional<DepDocOption> m_selectedDoc;
    std::optional<QString> m_docLabel;
    QTimer m_debounce;
    QString m_pendingSearch;
    bool m_linesLoading = false;
    QList<DepLineOption> m_lines;
    std::optional<qint64> m_selectedLineId;
    double m_docTotal = 0.0;
};

/** Opens the wizard: true once an asset was created, none when closed. */
QCoro::Task<std::optional<bool>> showDepreciationCreateModal(
    PageContext* context, QString currency, QSet<qint64> excludedDocIds, std::optional<DepreciationPrefill> prefill);
