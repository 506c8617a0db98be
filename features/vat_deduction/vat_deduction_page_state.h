#pragma once

#include "app/pages/page_state.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "vat_deduction_row.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

class Repositories;

/** The text every attempted change of a deduction rate ends with: the change is made on the web. */
[[nodiscard]] QString vatDeductionWebOnly();

/**
 * The VAT deduction rates ("/settings/vat-deduction"), read-only: whether the shop is under the VAT franchise
 * (then no rates), else the purchase categories as a two-level tree with their rates and locks. Every attempted change
 * answers with the web-only notice.
 */
class VatDeductionPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool franchise READ franchise NOTIFY changed)
    /** The top rows for the view: {name, line, icon, rateText, custom, locked, children: [...]}. */
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(QString webHost READ webHost CONSTANT)
    Q_PROPERTY(QString webOnlyText READ webOnlyText CONSTANT)

public:
    explicit VatDeductionPageState(QObject* parent = nullptr);

    [[nodiscard]] bool franchise() const { return m_franchise; }
    [[nodiscard]] const QList<VatDeductionRow>& rows() const { return m_rows; }
    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rowModel; }
    [[nodiscard]] static QString webHost();
    [[nodiscard]] static QString webOnlyText() { return vatDeductionWebOnly(); }

    /** The view of one row: sub-rows take the tag icon as fallback and never carry children. */
    [[nodiscard]] static QVariantMap rowValue(const VatDeductionRow& row, bool top);

    Q_INVOKABLE void reload();
    /** The web-only notice, after the action's label and " : " when one is given. */
    Q_INVOKABLE void webOnly(const QString& label = QString()) const;
    /** Opens the same page of the web front end. */
    Q_INVOKABLE void openWeb() const;

Q_SIGNALS:
    void changed();
    /** A load ended, applied or failed. */
    void loaded();

protected:
    void contextReady() override;
    /** The rows' lines are written again in the new language. */
    void retranslate() override;

private:
    /** What one load reads: the franchise flag and, without the franchise, the categories' tree. */
    struct Rates {
        bool franchise = false;
        QList<VatDeductionRow> rows;
    };
    static QCoro::Task<Rates> fetchRates(Repositories* repositories);
    QCoro::Task<> loadRates();
    /** Hands the rows read last to the model, their lines written in the interface's language. */
    void showRows();

    bool m_franchise = false;
    QList<VatDeductionRow> m_rows;
    ZvRowsModel* const m_rowModel; // the top rows' views (rowValue), by position
};
