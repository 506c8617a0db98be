#pragma once

#include "app/pages/page_state.h"
#include "document_list_filters.h"
#include "features/documents/shared/document_type_meta.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

class Repositories;
struct DocumentSummary;

/**
 * The filter modal of the documents list: edits a working copy of the list's filters section by section (statuses,
 * dates, amount, parties, VAT periods, validated) and hands back the new value on "Appliquer les filtres". The amount
 * slider's range is kept apart from the working copy until then. The parties offered are the first 500 customers (or
 * suppliers for purchases) of the backend.
 */
class DocumentsFilterModalState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString typeSlug READ typeSlug WRITE setTypeSlug NOTIFY inputsChanged)
    /** The list's filters when the modal opened. */
    Q_PROPERTY(DocumentListFilters initial READ initial WRITE setInitial NOTIFY inputsChanged)
    /** The largest total among the loaded rows. */
    Q_PROPERTY(double maxAmount READ maxAmount WRITE setMaxAmount NOTIFY inputsChanged)
    /** The oldest year among the loaded rows' dates (the current year without rows). */
    Q_PROPERTY(int oldestYear READ oldestYear WRITE setOldestYear NOTIFY inputsChanged)

    Q_PROPERTY(DocumentListFilters filters READ filters NOTIFY changed)
    Q_PROPERTY(int section READ section WRITE setSection NOTIFY changed)
    /** The six sections: maps of "title", "icon" and "count" (from the working copy). */
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    Q_PROPERTY(QString statusQuery READ statusQuery WRITE setStatusQuery NOTIFY changed)
    Q_PROPERTY(QString partyQuery READ partyQuery WRITE setPartyQuery NOTIFY changed)
    Q_PROPERTY(QString periodQuery READ periodQuery WRITE setPeriodQuery NOTIFY changed)
    Q_PROPERTY(QString partyPlaceholder READ partyPlaceholder NOTIFY inputsChanged)
    /** The status chips that match the query: maps of "key", "label" (as in the table), "color" and "chosen". */
    Q_PROPERTY(QVariantList statusChips READ statusChips NOTIFY changed)
    /** The year chips, newest first: maps of "year" and "selected". */
    Q_PROPERTY(QVariantList years READ years NOTIFY changed)
    /** The offered parties that match the query: maps of "id", "label" and "checked". */
    Q_PROPERTY(ZvRowsModel* parties READ parties CONSTANT)
    Q_PROPERTY(bool loadingParties READ loadingParties NOTIFY changed)
    /** The VAT quarters that match the query, newest first: maps of "key", "label" and "checked". */
    Q_PROPERTY(QVariantList periods READ periods NOTIFY changed)
    Q_PROPERTY(double sliderMax READ sliderMax NOTIFY inputsChanged)
    Q_PROPERTY(double step READ step NOTIFY inputsChanged)
    /** maximum / step, rounded; 0 when below 1. */
    Q_PROPERTY(int divisions READ divisions NOTIFY inputsChanged)
    Q_PROPERTY(double amountStart READ amountStart NOTIFY changed)
    Q_PROPERTY(double amountEnd READ amountEnd NOTIFY changed)
    Q_PROPERTY(QString amountStartText READ amountStartText NOTIFY changed)
    Q_PROPERTY(QString amountEndText READ amountEndText NOTIFY changed)
    /** 0, max/4, max/2, 3 max/4 and max in the amount text form. */
    Q_PROPERTY(QStringList scaleLabels READ scaleLabels NOTIFY inputsChanged)
    /** The three presets: maps of "label", "from" and "to". */
    Q_PROPERTY(QVariantList presets READ presets NOTIFY inputsChanged)

public:
    /** The party section offers at most this many customers or suppliers. */
    static constexpr int partiesPerPage = 500;

    explicit DocumentsFilterModalState(QObject* parent = nullptr);

    [[nodiscard]] QString typeSlug() const { return m_type.slug(); }
    void setTypeSlug(const QString& slug);
    [[nodiscard]] DocumentListFilters initial() const { return m_initial; }
    void setInitial(const DocumentListFilters& filters);
    [[nodiscard]] double maxAmount() const { return m_maxAmount; }
    void setMaxAmount(double amount);
    [[nodiscard]] int oldestYear() const { return m_oldestYear; }
    void setOldestYear(int year);
    /** For tests: the day the year chips and quarters count from. */
    void setToday(QDate today) { m_today = today; }

    [[nodiscard]] DocumentListFilters filters() const { return m_f; }
    [[nodiscard]] int section() const { return m_section; }
    void setSection(int section);
    [[nodiscard]] QVariantList sections() const;
    [[nodiscard]] int count(int section) const;
    [[nodiscard]] QString statusQuery() const { return m_statusQuery; }
    void setStatusQuery(const QString& query);
    [[nodiscard]] QString partyQuery() const { return m_partyQuery; }
    void setPartyQuery(const QString& query);
    [[nodiscard]] QString periodQuery() const { return m_periodQuery; }
    void setPeriodQuery(const QString& query);
    [[nodiscard]] QString partyPlaceholder() const;
    [[nodiscard]] QVariantList statusChips() const;
    [[nodiscard]] QVariantList years() const;
    [[nodiscard]] ZvRowsModel* parties() const { return m_partyRows; }
    [[nodiscard]] bool loadingParties() const { return m_loadingParties; }
    [[nodiscard]] QVariantList periods() const;
    [[nodiscard]] double sliderMax() const;
    [[nodiscard]] double step() const;
    [[nodiscard]] int divisions() const;
    [[nodiscard]] double amountStart() const { return m_amount.first; }
    [[nodiscard]] double amountEnd() const { return m_amount.second; }
    [[nodiscard]] QString amountStartText() const { return amountText(m_amount.first); }
    [[nodiscard]] QString amountEndText() const { return amountText(m_amount.second); }
    [[nodiscard]] QStringList scaleLabels() const;
    [[nodiscard]] QVariantList presets() const;

    /** fmtDecimal of the amount without ",00", then " €": 1 500 €, 12,50 €. */
    [[nodiscard]] static QString amountText(double amount);
    /** The largest total of the rows; 0 without rows. */
    [[nodiscard]] static double maxAmountOf(const QList<DocumentSummary>& rows);
    /** The smallest year of the rows' dates, at most the current year. */
    [[nodiscard]] static int oldestYearOf(const QList<DocumentSummary>& rows, QDate today = QDate::currentDate());

    /** Sets the working copy and the slider from the inputs, then loads the parties (once; the context's arrival starts it). */
    Q_INVOKABLE void begin();
    Q_INVOKABLE void toggleStatus(const QString& key);
    Q_INVOKABLE void toggleYear(int year);
    Q_INVOKABLE void setFrom(const QVariant& day);
    Q_INVOKABLE void setTo(const QVariant& day);
    /** The slider moved: the range is kept until the modal is applied. */
    Q_INVOKABLE void setAmountRange(double start, double end);
    Q_INVOKABLE void applyPreset(int index);
    Q_INVOKABLE void toggleParty(qint64 id, const QString& label);
    Q_INVOKABLE void togglePeriod(const QString& key);
    Q_INVOKABLE void setValidated(const QVariant& on);
    /** The footer's reset: the cleared value (source and unsubmitted kept) and the full slider range; the modal stays. */
    Q_INVOKABLE void reset();
    /** The result of "Appliquer les filtres": the working copy with the slider's bounds (none at its ends). */
    Q_INVOKABLE DocumentListFilters collect() const;

Q_SIGNALS:
    void inputsChanged();
    void changed();

protected:
    /** The working copy and the parties, once the inputs bound beside the context are set. */
    void contextReady() override;

private:
    QCoro::Task<> loadParties();
    void replace(const DocumentListFilters& filters);
    void refreshParties();
    [[nodiscard]] QDate today() const { return m_today.isValid() ? m_today : QDate::currentDate(); }

    DocumentTypeMeta m_type;
    DocumentListFilters m_initial;
    double m_maxAmount = 0;
    int m_oldestYear = 0;
    QDate m_today;

    DocumentListFilters m_f;
    QPair<double, double> m_amount { 0, 100 };
    int m_section = 0;
    QList<QPair<qint64, QString>> m_parties;
    ZvRowsModel* m_partyRows = nullptr;
    bool m_loadingParties = false;
    bool m_begun = false;
    QString m_statusQuery;
    QString m_partyQuery;
    QString m_periodQuery;
};
