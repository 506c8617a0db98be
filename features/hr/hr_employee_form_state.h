#pragma once

#include "app/pages/page_state.h"
#include "data/models/hr_card.h"
#include "data/models/hr_employee.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class QTimer;

/**
 * The employee form: its fields (as texts by key), the contract, category, programme, committee, hire date and
 * linked user, the card lock, the save, and the five lookups (positions, users, committees, bank, salary scale),
 * each debounced and numbered so that only the answer to the latest trigger is applied.
 */
class HrEmployeeFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool belgium READ belgium WRITE setBelgium NOTIFY inputsChanged)
    Q_PROPERTY(QVariant employee READ employeeValue WRITE setEmployeeValue NOTIFY inputsChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY inputsChanged)
    Q_PROPERTY(QVariantMap fields READ fields NOTIFY fieldsChanged)
    Q_PROPERTY(QString contractType READ contractType WRITE setContractType NOTIFY changed)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY changed)
    Q_PROPERTY(QString programme READ programme WRITE setProgramme NOTIFY changed)
    Q_PROPERTY(QString committeeCode READ committeeCode NOTIFY changed)
    Q_PROPERTY(QString committeeNote READ committeeNote NOTIFY changed)
    Q_PROPERTY(QVariant hiredAt READ hiredAtValue NOTIFY changed)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY changed)
    Q_PROPERTY(QString userName READ userName NOTIFY changed)
    Q_PROPERTY(QString userAvatar READ userAvatar NOTIFY changed)
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString saveError READ saveError NOTIFY changed)
    Q_PROPERTY(bool firstNameMissing READ firstNameMissing NOTIFY changed)
    Q_PROPERTY(QString ageText READ ageText NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantList positions READ positions NOTIFY lookupsChanged)
    Q_PROPERTY(QVariantList users READ users NOTIFY lookupsChanged)
    Q_PROPERTY(QString userNote READ userNote NOTIFY lookupsChanged)
    Q_PROPERTY(QVariantList committees READ committees NOTIFY lookupsChanged)
    Q_PROPERTY(QVariantMap bank READ bank NOTIFY lookupsChanged)
    Q_PROPERTY(QVariantMap scale READ scale NOTIFY lookupsChanged)
    Q_PROPERTY(bool scaleMissing READ scaleMissing NOTIFY lookupsChanged)
    Q_PROPERTY(double monthlyEquivalent READ monthlyEquivalent NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantList programmes READ programmes NOTIFY languageChanged)

public:
    /** The lookups' quiet times. */
    static constexpr int kUserQuietMs = 220;
    static constexpr int kJobQuietMs = 200;
    static constexpr int kCommitteeQuietMs = 200;
    static constexpr int kScaleQuietMs = 200;
    static constexpr int kBankQuietMs = 250;

    explicit HrEmployeeFormState(QObject* parent = nullptr);
    ~HrEmployeeFormState() override;

    [[nodiscard]] bool belgium() const { return m_belgium; }
    void setBelgium(bool belgium);
    [[nodiscard]] QVariant employeeValue() const;
    void setEmployeeValue(const QVariant& value);
    void setEmployee(const std::optional<HrEmployee>& employee);
    [[nodiscard]] const std::optional<HrEmployee>& employee() const { return m_employee; }
    [[nodiscard]] bool editing() const { return m_employee.has_value(); }
    [[nodiscard]] const QVariantMap& fields() const { return m_fields; }
    [[nodiscard]] QString field(const QString& key) const { return m_fields.value(key).toString(); }
    [[nodiscard]] const QString& contractType() const { return m_contractType; }
    void setContractType(const QString& type);
    [[nodiscard]] const QString& category() const { return m_category; }
    void setCategory(const QString& category);
    [[nodiscard]] const QString& programme() const { return m_programme; }
    void setProgramme(const QString& programme);
    [[nodiscard]] const QString& committeeCode() const { return m_committeeCode; }
    [[nodiscard]] const QString& committeeNote() const { return m_committeeNote; }
    [[nodiscard]] QVariant hiredAtValue() const { return m_hiredAt ? QVariant(*m_hiredAt) : QVariant(); }
    [[nodiscard]] bool hasUser() const { return m_userId.has_value(); }
    [[nodiscard]] std::optional<qint64> userId() const { return m_userId; }
    [[nodiscard]] const QString& userName() const { return m_userName; }
    [[nodiscard]] const QString& userAvatar() const { return m_userAvatar; }
    [[nodiscard]] bool locked() const { return m_locked; }
    void setLocked(bool locked);
    /** A save is out, or done and the form closing. */
    [[nodiscard]] bool busy() const { return m_saved || isActing(QStringLiteral("save")); }
    [[nodiscard]] const QString& saveError() const { return m_saveError; }
    [[nodiscard]] bool firstNameMissing() const { return m_firstNameMissing; }
    [[nodiscard]] QString ageText() const;
    [[nodiscard]] const QVariantList& positions() const { return m_positions; }
    [[nodiscard]] const QVariantList& users() const { return m_users; }
    [[nodiscard]] const QString& userNote() const { return m_userNote; }
    [[nodiscard]] const QVariantList& committees() const { return m_committees; }
    [[nodiscard]] QVariantMap bank() const;
    [[nodiscard]] QVariantMap scale() const;
    [[nodiscard]] bool scaleMissing() const { return m_scaleMissing; }
    [[nodiscard]] double monthlyEquivalent() const;
    /** The items of the programme select, labels translated. */
    [[nodiscard]] QVariantList programmes() const;

    /** Stores a field's text as typed and runs what follows an edit (format, lookup); returns the text kept. */
    Q_INVOKABLE QString setField(const QString& key, const QString& text);
    /** The committee field took or lost the focus. */
    Q_INVOKABLE void committeeFocusChanged(bool focused);
    /** The job field took or lost the focus. */
    Q_INVOKABLE void jobFocusChanged(bool focused);
    Q_INVOKABLE void pickPosition(int index);
    Q_INVOKABLE void link(int index);
    Q_INVOKABLE void unlink();
    Q_INVOKABLE void setCommittee(const QString& code, const QString& label);
    Q_INVOKABLE void setHiredAt(const QDate& date);
    Q_INVOKABLE void clearHiredAt();
    Q_INVOKABLE void clearSaveError();
    Q_INVOKABLE void applyScale();
    /** Saves the employee; closeRequested(true) after a success. */
    Q_INVOKABLE void submit();
    /** The card's fields put into the form; the keys of the fields filled. */
    QStringList applyCardFields(const HrCardFields& card);
    Q_INVOKABLE QStringList applyCardFieldsValue(const QVariant& card);

    /** The record the form would save now. */
    [[nodiscard]] HrEmployee record() const;

    QCoro::Task<> submitTask();

Q_SIGNALS:
    void inputsChanged();
    void fieldsChanged();
    void changed();
    void lookupsChanged();
    void closeRequested(bool saved);
    /** A lookup's answer was applied or dropped (tests). */
    void lookupEnded(const QString& lookup);

protected:
    void contextReady() override;

private:
    void onJobQuery(const QString& text);
    void onUserQuery(const QString& text);
    void searchCommittees();
    void detectBank();
    void refreshScale();
    QCoro::Task<> runPositions(quint64 generation, QString text);
    QCoro::Task<> runUsers(quint64 generation, QString text);
    QCoro::Task<> runCommittees(quint64 generation, QString text);
    QCoro::Task<> runBank(quint64 generation, QString iban);
    QCoro::Task<> runScale(quint64 generation, QString category, QString committee, qint64 experience);
    void hideOnBlur(bool committee);
    QTimer* makeTimer(int ms);

    bool m_belgium = false;
    std::optional<HrEmployee> m_employee;
    QVariantMap m_fields;
    QString m_contractType;
    QString m_category;
    QString m_programme;
    QString m_committeeCode;
    QString m_committeeNote;
    std::optional<QDate> m_hiredAt;
    std::optional<qint64> m_userId;
    QString m_userName;
    QString m_userAvatar;
    bool m_locked = false;
    bool m_saved = false;
    QString m_saveError;
    bool m_firstNameMissing = false;
    bool m_committeeFocused = false;
    bool m_jobFocused = false;

    QList<HrPosition> m_positionHits;
    QVariantList m_positions;
    QList<HrUserHit> m_userHits;
    QVariantList m_users;
    QString m_userNote;
    QVariantList m_committees;
    std::optional<HrBankDetection> m_bank;
    std::optional<HrSalaryScale> m_scale;
    bool m_scaleMissing = false;

    QTimer* m_userTimer;
    QTimer* m_jobTimer;
    QTimer* m_committeeTimer;
    QTimer* m_scaleTimer;
    QTimer* m_bankTimer;
    QString m_jobQuery;
    QString m_userQuery;
    QString m_committeeQuery;
    QString m_bankIban;
    quint64 m_userGen = 0;
    quint64 m_jobGen = 0;
    quint64 m_committeeGen = 0;
    quint64 m_scaleGen = 0;
    quint64 m_bankGen = 0;
};

/** The regional programmes of the form: key and French label, the empty key first. */
[[nodiscard]] QVariantList hrRegionalProgrammes();

/** The employee form modal, through the context (none without one); true when it saved. */
QCoro::Task<bool> showHrEmployeeFormModal(QPointer<PageContext> context, bool belgium, std::optional<HrEmployee> employee);
