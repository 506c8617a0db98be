#pragma once

#include "data/models/peppol_document.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <qcorotask.h>

#include <functional>
#include <optional>

class Repositories;

/**
 * The Peppol box's demonstration rows: four built-in e-invoices (one waiting for import, one imported credit note, one in
 * error, one sent) shown instead of the backend's boxes while demo mode is on, and the simulated import that turns the
 * waiting one into a purchase of the demo account. It asks whether demo mode is on through a callback and reports each
 * purchase document a simulated import creates through another.
 */
class PeppolDemoData : public QObject {
    Q_OBJECT
public:
    using IsDemoActive = std::function<bool()>;
    using OnCreated = std::function<void(qint64 id, const QString& label)>;

    /** The id of the row waiting for import. */
    static constexpr qint64 kPendingId = 9101;

    PeppolDemoData(IsDemoActive isDemoActive, OnCreated onCreated, QObject* parent = nullptr);

    [[nodiscard]] bool isDemoActive() const { return m_isDemoActive && m_isDemoActive(); }

    /** The rows, built at the first read. */
    [[nodiscard]] QList<PeppolDocument> rows();
    /** The row with the pending id, whatever its state; none when no row has it. */
    [[nodiscard]] std::optional<PeppolDocument> pending();
    [[nodiscard]] std::optional<qint64> lastImportedId() const { return m_lastImportedId; }
    /** Back to the four initial rows with fresh dates. */
    void reset();

    /**
     * Marks the row imported and, while the demo account is signed in, creates its purchase document (recorded through
     * the creation callback, so that the tour's end deletes it). The created id; none when nothing was created, or when
     * the row's import already runs. Never fails.
     */
    QCoro::Task<std::optional<qint64>> simulateImport(PeppolDocument document, Repositories* repositories);

    /** The four initial rows, dated from `now`. */
    [[nodiscard]] static QList<PeppolDocument> initialRows(const QDateTime& now);
    /** yyyy-MM-dd, the year unpadded. */
    [[nodiscard]] static QString ymd(const QDate& date);
    /** The lines a simulated import creates: the row's own, else one line of its amount without 21 % VAT. */
    [[nodiscard]] static QList<QJsonObject> linesOf(const PeppolDocument& document);

Q_SIGNALS:
    void changed();

protected:
    /** Tells the demo that a simulated import created a purchase document. */
    void reportCreated(qint64 id, const QString& label) const;

private:
    QCoro::Task<std::optional<qint64>> supplierIdFor(Repositories* repositories, QString vat);

    IsDemoActive m_isDemoActive;
    OnCreated m_onCreated;
    std::optional<QList<PeppolDocument>> m_rows;
    std::optional<qint64> m_lastImportedId;
    QSet<qint64> m_importing;
};
