#pragma once

#include "app/pages/page_state.h"
#include "data/models/peppol_document.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The state of the Peppol detail drawer: a fresh copy of the e-invoice and its network history read when it opens,
 * falling back to the row the page handed over, and what the drawer shows of it (facts, lines, totals, history).
 */
class PeppolDetailDrawerState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PeppolDocument document READ document WRITE setDocument NOTIFY changed)
    Q_PROPERTY(bool incoming READ incoming WRITE setIncoming NOTIFY changed)
    Q_PROPERTY(bool eventsLoading READ eventsLoading NOTIFY changed)
    /** The fresh copy arrived. */
    Q_PROPERTY(bool hasFresh READ hasFresh NOTIFY changed)
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)
    Q_PROPERTY(QVariantList facts READ facts NOTIFY changed)
    /** The invoice lines, by position: description, quantity, unitPrice, total. */
    Q_PROPERTY(ZvRowsModel* lines READ lineModel CONSTANT)
    /** The history, by position: dateText, title, message, notes. */
    Q_PROPERTY(ZvRowsModel* events READ eventModel CONSTANT)
    Q_PROPERTY(QVariantList duplicateEntries READ duplicateEntries NOTIFY changed)

public:
    explicit PeppolDetailDrawerState(QObject* parent = nullptr);

    [[nodiscard]] PeppolDocument document() const { return m_document; }
    void setDocument(const PeppolDocument& document);
    [[nodiscard]] bool incoming() const { return m_incoming; }
    void setIncoming(bool incoming);
    [[nodiscard]] bool eventsLoading() const { return m_eventsLoading; }
    [[nodiscard]] bool hasFresh() const { return m_fresh.has_value(); }

    /** The document shown: the fresh copy once loaded, else the row handed over. */
    [[nodiscard]] const PeppolDocument& shown() const { return m_fresh ? *m_fresh : m_document; }
    /** Identity, status and totals of the shown document as texts and colours. */
    [[nodiscard]] QVariantMap view() const;
    /** Label and value of each fact of the grid. */
    [[nodiscard]] QVariantList facts() const;
    [[nodiscard]] ZvRowsModel* lineModel() const { return m_lines; }
    [[nodiscard]] ZvRowsModel* eventModel() const { return m_eventRows; }
    /** description, quantity, unitPrice, total texts of each line. */
    [[nodiscard]] const QVariantList& lines() const { return m_lines->values(); }
    /** dateText, title, message, notes of each event (the loaded ones, else those built from the row). */
    [[nodiscard]] const QVariantList& events() const { return m_eventRows->values(); }
    [[nodiscard]] QVariantList duplicateEntries() const;

    /** The invoice lines: the raw lists first, then those of the embedded invoice. */
    [[nodiscard]] static QList<QJsonObject> linesOf(const QJsonObject& raw);
    /** A line's number under the first usable key (a number, or a text read with "," as "."); none when no key has one. */
    [[nodiscard]] static std::optional<double> lineNumber(const QJsonObject& line, std::initializer_list<QLatin1StringView> keys);
    /** 2 for two, 2,5 for two and a half. */
    [[nodiscard]] static QString quantityText(double quantity);

    QCoro::Task<> load();

Q_SIGNALS:
    void changed();

protected:
    void contextReady() override;

private:
    /** The lines and the history into their models (which keep the rows that did not change). */
    void refreshRows();
    [[nodiscard]] QVariantList lineRows() const;
    [[nodiscard]] QVariantList eventRows() const;

    PeppolDocument m_document;
    std::optional<PeppolDocument> m_fresh;
    QList<QJsonObject> m_events;
    bool m_incoming = true;
    bool m_eventsLoading = true;
    bool m_started = false;
    ZvRowsModel* const m_lines;
    ZvRowsModel* const m_eventRows;
    QMetaObject::Connection m_languageFollower;
};
