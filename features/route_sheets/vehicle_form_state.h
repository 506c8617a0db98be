/*
 * Holds the working copy of one vehicle for a QML form and declares the coroutine that opens the
 * form in a modal. Brand, type, fuel, order date and the two flags are read straight from the
 * draft, while model, plate, year, colour and CO2 are kept apart as field text. The setters take
 * the input from QML, and most properties share one changed signal, so a change to one field makes
 * QML read the others again too. Loading models and saving are coroutines, because both may wait
 * for the service.
 */
#pragma once

#include "route_form_state.h"
#include "route_sheet_draft.h"
#include "route_sheets_service.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class PageContext;

/**
 * The vehicle form: the draft, the brand's models (embedded in the brand, else asked for; a late answer for another
 * brand is dropped), the checks and the save.
 */
class VehicleFormState : public RouteFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by showVehicleModal.")
    Q_PROPERTY(bool editing READ editing CONSTANT)
    Q_PROPERTY(QVariantList brandItems READ brandItems CONSTANT)
    Q_PROPERTY(QVariant brandId READ brandIdValue NOTIFY changed)
    Q_PROPERTY(QVariantList modelItems READ modelItems NOTIFY changed)
    Q_PROPERTY(QString modelChoice READ modelChoice NOTIFY changed)
    Q_PROPERTY(bool freeModel READ freeModel NOTIFY changed)
    Q_PROPERTY(bool modelsLoading READ modelsLoading NOTIFY changed)
    Q_PROPERTY(QString modelPlaceholder READ modelPlaceholder NOTIFY changed)
    Q_PROPERTY(QString modelText READ modelText NOTIFY changed)
    Q_PROPERTY(QString plate READ plate NOTIFY changed)
    Q_PROPERTY(QString type READ type NOTIFY changed)
    Q_PROPERTY(QString fuel READ fuel NOTIFY changed)
    Q_PROPERTY(QVariantList typeItems READ typeItems NOTIFY languageChanged)
    Q_PROPERTY(QVariantList fuelItems READ fuelItems NOTIFY languageChanged)
    Q_PROPERTY(QString yearText READ yearText NOTIFY changed)
    Q_PROPERTY(QString colorText READ colorText NOTIFY changed)
    Q_PROPERTY(QString co2Text READ co2Text NOTIFY changed)
    Q_PROPERTY(QDate orderDate READ orderDateValue NOTIFY changed)
    Q_PROPERTY(bool isDefault READ isDefault NOTIFY changed)
    Q_PROPERTY(bool isActive READ isActive NOTIFY changed)

public:
    /* The brands and the draft come in by value, so typing in the form alters no list or vehicle
       held by the caller. An empty editedId means a new vehicle. */
    VehicleFormState(PageContext* context, RouteSheetsService service, QList<VehicleBrand> brands, VehicleDraft draft, std::optional<qint64> editedId,
        QObject* parent = nullptr);

    /* A reserved value: it travels in the same string as the real choices of modelChoice, so no
       model may use this exact text as its own value. */
    static constexpr QLatin1StringView otherModel { "__other__" };

    /* Exposed as CONSTANT, so QML reads it once: m_editedId must keep its constructor value for
       the life of the form. */
    [[nodiscard]] bool editing() const { return m_editedId.has_value(); }
    /* CONSTANT as well, so a later change to m_brands would not reach the list on screen. */
    [[nodiscard]] QVariantList brandItems() const;
    /* Without a brand this gives an invalid QVariant, which QML sees as undefined, so that state
       can't be confused with a brand whose id is 0. */
    [[nodiscard]] QVariant brandIdValue() const { return m_draft.brandId ? QVariant(*m_draft.brandId) : QVariant(); }
    [[nodiscard]] QVariantList modelItems() const;
    [[nodiscard]] const QString& modelChoice() const { return m_modelChoice; }
    [[nodiscard]] bool freeModel() const;
    [[nodiscard]] bool modelsLoading() const { return m_modelsLoading; }
    [[nodiscard]] QString modelPlaceholder() const;
    [[nodiscard]] const QString& modelText() const { return m_modelText; }
    [[nodiscard]] const QString& plate() const { return m_plate; }
    [[nodiscard]] const QString& type() const { return m_draft.type; }
    [[nodiscard]] const QString& fuel() const { return m_draft.fuel; }
    /* This list and fuelItems() notify through languageChanged, so they are read again when the
       language switches and not at each keystroke. */
    [[nodiscard]] QVariantList typeItems() const;
    [[nodiscard]] QVariantList fuelItems() const;
    [[nodiscard]] const QString& yearText() const { return m_year; }
    [[nodiscard]] const QString& colorText() const { return m_color; }
    [[nodiscard]] const QString& co2Text() const { return m_co2; }
    /* No date becomes a null QDate, so callers test isValid() before using it. */
    [[nodiscard]] QDate orderDateValue() const { return m_draft.orderDate.value_or(QDate()); }
    [[nodiscard]] bool isDefault() const { return m_draft.isDefault; }
    [[nodiscard]] bool isActive() const { return m_draft.isActive; }
    [[nodiscard]] const VehicleDraft& draft() const { return m_draft; }
    [[nodiscard]] const QList<VehicleModel>& models() const { return m_models; }

    /* A QVariant like the brandId property, because a plain qint64 could not carry the state
       without a brand. */
    Q_INVOKABLE void setBrand(const QVariant& id);
    Q_INVOKABLE void setModelChoice(const QString& choice);
    Q_INVOKABLE void setModelText(const QString& text);
    /** Keeps A-Z, a-z, 0-9, "-" and blanks. */
    Q_INVOKABLE void setPlate(const QString& text);
    Q_INVOKABLE void setType(const QString& code);
    Q_INVOKABLE void setFuel(const QString& code);
    /** Digits only, at most 4. */
    Q_INVOKABLE void setYearText(const QString& text);
    Q_INVOKABLE void setColorText(const QString& text);
    /** Digits only, at most 3. */
    Q_INVOKABLE void setCo2Text(const QString& text);
    Q_INVOKABLE void setOrderDate(const QDate& date);
    Q_INVOKABLE void setIsDefault(bool on);
    Q_INVOKABLE void setIsActive(bool on);

    /* The id is copied into the coroutine, so after the wait it still names the brand that was
       asked for, even if the draft has moved on to another. */
    QCoro::Task<> loadModels(qint64 brandId, bool initial);
    QCoro::Task<> saveTask() override;

Q_SIGNALS:
    void modelsDone();

protected:
    /** Loads the edited vehicle's brand models (the form's context comes with it). */
    void contextReady() override;

private:
    /* Gives a pointer because the draft may hold no brand: check it for null before use. */
    [[nodiscard]] const VehicleBrand* brand() const;

    RouteSheetsService m_service;
    QList<VehicleBrand> m_brands;
    VehicleDraft m_draft;
    std::optional<qint64> m_editedId;
    QList<VehicleModel> m_models;
    bool m_modelsLoading = false;
    QString m_modelChoice;
    QString m_modelText;
    /* This and the next three fields hold text, not parsed values: a year being typed, such as
       "20", is a normal state here. */
    QString m_plate;
    QString m_year;
    QString m_color;
    QString m_co2;
};

/** Opens the vehicle form through the context (none without one): true after a save, false from "Annuler", none when dismissed. */
QCoro::Task<std::optional<bool>> showVehicleModal(
    QPointer<PageContext> context, QList<VehicleBrand> brands, bool hasVehicles, RouteSheetsService service, std::optional<VehicleView> vehicle = std::nullopt);
