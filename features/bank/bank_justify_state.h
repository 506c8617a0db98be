#pragma once

#include "app/pages/page_state.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class BankRepository;
struct VatJustifyOptions;

/** An amount typed in the justification modal: "," read as ".", blanks dropped; anything that does not parse is 0. */
[[nodiscard]] double bankJustifyParse(const QString& text);
/** The part of a line above what a declaration receives, rounded to cents: 0 unless above half a cent. */
[[nodiscard]] double bankJustifyPenalties(double lineAmount, double paid);

/** One row of the VAT balance's allocation preview. */
struct BankAllocationRow {
    QString label;
    double amount = 0.0;
    bool unassigned = false;
};
/** Spreads `paid` over the open declarations in their order; what is left above half a cent is "Non imputé". */
[[nodiscard]] QList<BankAllocationRow> bankJustifyAllocation(double paid, const QList<QJsonObject>& declarations);

/**
 * The justification modal of one bank line: a free reason, the payment of one VAT declaration (the excess booked as
 * fines and late interests) or a payment against the VAT balance. The VAT options load once, when a VAT tab first
 * shows. One save runs at a time, whether started by the button or by Enter.
 */
class BankJustifyState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qint64 lineId READ lineId WRITE setLineId NOTIFY inputsChanged)
    Q_PROPERTY(double amount READ amount WRITE setAmount NOTIFY inputsChanged)
    Q_PROPERTY(bool incoming READ incoming WRITE setIncoming NOTIFY inputsChanged)
    Q_PROPERTY(QString justification READ justification WRITE setJustification NOTIFY inputsChanged)
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY inputsChanged)

    Q_PROPERTY(int tab READ tab NOTIFY changed)
    Q_PROPERTY(QString motif READ motif WRITE setMotif NOTIFY changed)
    Q_PROPERTY(QString declarationAmount READ declarationAmount WRITE setDeclarationAmount NOTIFY changed)
    Q_PROPERTY(QString balanceAmount READ balanceAmount WRITE setBalanceAmount NOTIFY changed)
    Q_PROPERTY(bool optionsLoaded READ optionsLoaded NOTIFY changed)
    /** The justification is being saved (the state's one action). */
    Q_PROPERTY(bool saving READ saving NOTIFY actingChanged)
    Q_PROPERTY(QString saveError READ saveError NOTIFY changed)
    Q_PROPERTY(QStringList presets READ presets NOTIFY inputsChanged)
    /** The declaration select's options: maps of value and label. */
    Q_PROPERTY(QVariantList declarationChoices READ declarationChoices NOTIFY changed)
    /** The chosen declaration's id; invalid when none. */
    Q_PROPERTY(QVariant declarationId READ declarationId NOTIFY changed)
    Q_PROPERTY(QString remainingHint READ remainingHint NOTIFY changed)
    Q_PROPERTY(double penalties READ penalties NOTIFY changed)
    Q_PROPERTY(QString penaltiesText READ penaltiesText NOTIFY changed)
    Q_PROPERTY(QString gapText READ gapText NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(QString dueText READ dueText NOTIFY changed)
    /** The balance tab's preview: maps of label, amountText and unassigned. */
    Q_PROPERTY(QVariantList allocation READ allocation NOTIFY changed)

public:
    explicit BankJustifyState(QObject* parent = nullptr);
    ~BankJustifyState() override;

    [[nodiscard]] qint64 lineId() const { return m_lineId; }
    void setLineId(qint64 id);
    [[nodiscard]] double amount() const { return m_amount; }
    void setAmount(double amount);
    [[nodiscard]] bool incoming() const { return m_incoming; }
    void setIncoming(bool incoming);
    [[nodiscard]] QString justification() const { return m_justification; }
    void setJustification(const QString& text);
    [[nodiscard]] QString mode() const { return m_mode; }
    void setMode(const QString& mode);

    [[nodiscard]] int tab() const { return m_tab; }
    [[nodiscard]] QString motif() const { return m_motif; }
    void setMotif(const QString& text);
    [[nodiscard]] QString declarationAmount() const { return m_declarationAmount; }
    void setDeclarationAmount(const QString& text);
    [[nodiscard]] QString balanceAmount() const { return m_balanceAmount; }
    void setBalanceAmount(const QString& text);
    [[nodiscard]] bool optionsLoaded() const { return m_options.has_value(); }
    [[nodiscard]] bool saving() const { return acting(); }
    [[nodiscard]] QString saveError() const { return m_saveError; }
    [[nodiscard]] QStringList presets() const;
    [[nodiscard]] QVariantList declarationChoices() const;
    [[nodiscard]] QVariant declarationId() const;
    [[nodiscard]] double remainingOf(std::optional<qint64> id) const;
    [[nodiscard]] QString remainingHint() const;
    [[nodiscard]] double penalties() const;
    [[nodiscard]] QString penaltiesText() const;
    [[nodiscard]] QString gapText() const;
    [[nodiscard]] QString balanceText() const;
    [[nodiscard]] QString dueText() const;
    [[nodiscard]] QVariantList allocation() const;

    Q_INVOKABLE void selectTab(int tab);
    Q_INVOKABLE void chooseDeclaration(const QVariant& id);
    /** "Enregistrer" and Enter in the reason field; nothing while a save runs. */
    Q_INVOKABLE void save();
    QCoro::Task<> saveTask();
    QCoro::Task<> loadVat();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    /** A save succeeded: the modal closes with true. */
    void saved();

protected:
    /** The inputs the body gives are set by then: the initial tab, the balance amount and, on a VAT tab, the options. */
    void contextReady() override;

private:
    [[nodiscard]] BankRepository* bank() const;
    void syncDeclarationAmount();
    void fail(const QString& message);

    qint64 m_lineId = 0;
    double m_amount = 0.0;
    bool m_incoming = false;
    QString m_justification;
    QString m_mode;
    int m_tab = 0;
    QString m_motif;
    QString m_declarationAmount;
    QString m_balanceAmount;
    std::optional<QList<QJsonObject>> m_options;
    double m_du = 0.0;
    double m_credit = 0.0;
    double m_solde = 0.0;
    bool m_vatLoading = false;
    std::optional<qint64> m_declarationId;
    QString m_saveError;
};
