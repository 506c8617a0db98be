#pragma once

#include "app/demo/demo_handle_registration.h"
#include "app/pages/page_state.h"
#include "core/app_session.h"
#include "data/models/api_ack.h"
#include "data/models/party_records.h"
#include "data/models/tag.h"
#include "features/customers/shared/duplicate_guard/duplicate_check_controller.h"
#include "features/customers/shared/party_form_demo_handle.h"
#include "features/customers/shared/party_form_refs.h"
#include "features/tags/tag_selection.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

class DemoController;
class Repositories;

/**
 * What the customer and supplier forms share: the inputs, the company name and VAT number with the live VIES lookup,
 * the postal code, city, country and archive flag, the reference lists, the load, the duplicate search, the tour handle,
 * the tags (saved after the record) and the save. A kind gives the record's fetch and calls, the body, its texts and
 * what a VIES answer fills besides. A VIES answer is applied only when it belongs to the latest lookup and the VAT
 * field still holds the number it was asked for.
 */
class PartyFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A party form's state is one of its kinds.")

    /** The demo controller (AppServices.demo) under which the form's tour handle is registered; none: not registered. */
    Q_PROPERTY(QObject* demoController READ demoController WRITE setDemoController NOTIFY inputsChanged)

    Q_PROPERTY(QString vatNumber READ vatNumber WRITE setVatNumber NOTIFY changed)
    Q_PROPERTY(QString company READ company WRITE setCompany NOTIFY changed)
    Q_PROPERTY(QString postalCode READ postalCode WRITE setPostalCode NOTIFY changed)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY changed)
    Q_PROPERTY(QVariant countryId READ countryIdValue WRITE setCountryIdValue NOTIFY changed)
    Q_PROPERTY(bool archived READ archived WRITE setArchived NOTIFY changed)

    /** The duplicate search; made when the page starts. */
    Q_PROPERTY(DuplicateCheckController* dup READ dupController NOTIFY inputsChanged)
    Q_PROPERTY(PartyFormDemoHandle* demoHandle READ demoHandle CONSTANT)
    /** The record's tags, saved after the record. */
    Q_PROPERTY(TagSelection* tags READ tags CONSTANT)
    /** The countries as Country records, in the list's order. */
    Q_PROPERTY(QVariantList countries READ countries NOTIFY refsChanged)

    Q_PROPERTY(bool editing READ editing NOTIFY inputsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    /** The loaded record's display name, "" while none is loaded. */
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString initial READ initial NOTIFY changed)
    /** The loaded record's picture; "" without one. */
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY changed)
    /** "idle", "checking", "valid", "invalid" or "error". */
    Q_PROPERTY(QString viesState READ viesState NOTIFY changed)
    /** "<scheme>:<identifier>" of the loaded record, "" when either part is missing. */
    Q_PROPERTY(QString peppolIdentifier READ peppolIdentifier NOTIFY changed)
    /** Both save buttons: not while loading, not while a hard duplicate is found. */
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY changed)

public:
    static constexpr int kViesDelayMs = 800;

    ~PartyFormState() override;

    [[nodiscard]] QObject* demoController() const;
    void setDemoController(QObject* controller);

    [[nodiscard]] QString vatNumber() const { return m_vatNumber; }
    /** Each change schedules a VIES lookup 800 ms later (9 characters or more once blanks and dots are removed) and a duplicate search. */
    void setVatNumber(const QString& text);
    [[nodiscard]] QString company() const { return m_company; }
    void setCompany(const QString& text);
    [[nodiscard]] QString postalCode() const { return m_postalCode; }
    void setPostalCode(const QString& text);
    [[nodiscard]] QString city() const { return m_city; }
    void setCity(const QString& text);
    [[nodiscard]] bool archived() const { return m_archived; }
    void setArchived(bool on);
    [[nodiscard]] std::optional<qint64> countryId() const { return m_countryId; }

    /** Created on first use, with the edited record's id excluded. */
    [[nodiscard]] DuplicateCheckController* dup();
    [[nodiscard]] DuplicateCheckController* dupController() const { return m_dup; }
    [[nodiscard]] PartyFormDemoHandle* demoHandle() const { return m_demoHandle; }
    [[nodiscard]] TagSelection* tags() const { return m_tags; }
    [[nodiscard]] const PartyFormRefs& refs() const { return m_refs; }
    [[nodiscard]] QVariantList countries() const;

    [[nodiscard]] bool editing() const { return m_partyId.has_value(); }
    /** The save runs (the action "save": the search for duplicates, the write, the tags), or it succeeded and the page is leaving. */
    [[nodiscard]] bool saving() const { return acting() || m_leaving; }
    [[nodiscard]] virtual QString displayName() const = 0;
    [[nodiscard]] virtual QString initial() const = 0;
    [[nodiscard]] virtual QString pictureUrl() const = 0;
    [[nodiscard]] QString viesState() const { return m_viesState; }
    /** The name the last VIES answer gave; "" without one. */
    [[nodiscard]] QString viesName() const { return m_viesName.value_or(QString()); }
    [[nodiscard]] QString peppolIdentifier() const { return m_peppolIdentifier.value_or(QString()); }
    [[nodiscard]] bool saveEnabled() const;
    [[nodiscard]] bool viesPending() const { return m_viesTimer.isActive(); }

    /** The page is shown: registers the tour handle and loads (once; the context's arrival starts it). */
    void start();
    /** "Réessayer" after a failed load. */
    Q_INVOKABLE void load();
    QCoro::Task<> doLoad();
    /** The form's one load: its references, then its record (what shows it once both are read). */
    QCoro::Task<std::pair<PartyFormRefs, std::function<void()>>> readForm(Repositories& repositories);
    Q_INVOKABLE void checkVies();
    QCoro::Task<> doCheckVies();
    Q_INVOKABLE void save();
    /** Completes with the saved record's id, or none when nothing was saved. */
    QCoro::Task<std::optional<qint64>> doSave();
    /** "Annuler" and the header's back arrow. */
    Q_INVOKABLE void back();
    /** The page leaves the screen: the tour handle goes, timers stop, later answers change nothing. */
    Q_INVOKABLE void dispose();

    /** The body of the create or update call. */
    [[nodiscard]] virtual QJsonObject payload() const = 0;
    /** The VAT text without white space and dots. */
    [[nodiscard]] static QString cleanVat(const QString& text);

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void refsChanged();

protected:
    /** The toasts of a save: a hard duplicate, a similar record to confirm, created, updated. */
    struct SaveTexts {
        QString duplicateVat;
        QString similar;
        QString created;
        QString updated;
    };

    /** A key of the body and its value; an undefined value is left out. */
    using BodyEntry = std::pair<QString, QJsonValue>;

    PartyFormState(PartyKind kind, QLatin1StringView handleId, QObject* parent);

    /** The first load, once the record's id bound beside the context is set. */
    void contextReady() override;

    [[nodiscard]] std::optional<qint64> partyId() const { return m_partyId; }
    void setPartyId(qint64 id);

    /** Fetches the edited record (none when creating) and gives back what puts it on the form once the references are in. */
    virtual QCoro::Task<std::function<void()>> fetchRecord(Repositories& repositories) = 0;
    /** Creates the record, or updates the edited one. */
    virtual QCoro::Task<ApiAck> sendRecord(Repositories& repositories, const QJsonObject& body) = 0;
    /** The warning shown when the form lacks the name a record needs; none when it has it. */
    [[nodiscard]] virtual std::optional<QString> missingNameMessage() const = 0;
    [[nodiscard]] virtual SaveTexts saveTexts() const = 0;
    /** The e-mail address the duplicate search looks for. */
    [[nodiscard]] virtual QString duplicateEmail() const = 0;
    /**
     * A valid VIES answer for `code` (its country, upper case) after the blank company, address, postal code and city
     * took its parts (`companyFilled`: the company did): sets the country and the rest; whether the duplicate search
     * runs again.
     */
    virtual bool applyValidVies(const QString& code, bool companyFilled) = 0;

    /** The record's saved tags: the ones it carries at once, then those of the tags map. */
    void showTags(const QJsonObject& raw, qint64 id);
    /** Selects the first reference country with this code; leaves the country as it is without one. */
    void selectCountry(const QString& code);
    void scheduleDup();
    void setText(QString& member, const QString& text);
    void setFlag(bool& member, bool on);
    void setId(std::optional<qint64>& member, const QVariant& value);
    [[nodiscard]] static QVariant idValue(const std::optional<qint64>& id);
    /** The body of these entries: on a create without the empty texts. */
    [[nodiscard]] QJsonObject bodyOf(const QList<BodyEntry>& entries) const;

    bool m_disposed = false;

    QString m_vatNumber;
    QString m_company;
    /** The street ("street" on a customer, "address" on a supplier). */
    QString m_address;
    QString m_postalCode;
    QString m_city;
    bool m_archived = false;
    std::optional<qint64> m_countryId;
    std::optional<QString> m_peppolIdentifier;
    PartyFormRefs m_refs;

private:
    void scheduleVies();
    void reregisterHandle();
    /** The duplicate search at once, then the write when nothing stops it, then the tags; the saved party's id. */
    QCoro::Task<std::optional<qint64>> sendUnlessDuplicate();
    /** What a failed save says: the backend's message or the refusal's text, else a server error with its status, else no connection. */
    [[nodiscard]] static QString saveFailureText(const QString& message, std::exception_ptr failure);
    [[nodiscard]] QString idPath(std::optional<qint64> id) const;
    [[nodiscard]] TaggableType taggableType() const;
    [[nodiscard]] QVariant countryIdValue() const { return idValue(m_countryId); }
    void setCountryIdValue(const QVariant& value) { setId(m_countryId, value); }

    const PartyKind m_kind;
    QPointer<DemoController> m_demoController;
    std::optional<qint64> m_partyId;

    DuplicateCheckController* m_dup = nullptr;
    PartyFormDemoHandle* m_demoHandle;
    TagSelection* m_tags;
    DemoHandleRegistration m_registration;

    bool m_started = false;
    bool m_leaving = false; // saved: the page goes to the party
    QString m_viesState = QStringLiteral("idle");
    std::optional<QString> m_viesName;
    QTimer m_viesTimer;
    int m_viesGeneration = 0;
};
