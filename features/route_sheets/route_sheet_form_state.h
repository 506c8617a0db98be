#pragma once

#include "route_form_state.h"
#include "route_sheet_draft.h"
#include "route_sheets_service.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class PageContext;

/** What the trip form is opened with. */
struct RouteSheetFormInput {
    QList<RoutePartyOption> customers;
    QList<RoutePartyOption> suppliers;
    KmRateInfo rate;
    std::optional<RouteSheetEntry> entry;
    bool duplicate = false;
};

/**
 * The trip form: the draft it fills, its checks and its save, and the distance estimate between the shop and the
 * chosen party. Each estimate request takes the next value of a counter and only the latest one's answer reaches
 * the hint or the distance field; clearing the party drops the request still out.
 */
class RouteSheetFormState : public RouteFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by showRouteSheetModal.")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool editing READ editing CONSTANT)
    Q_PROPERTY(QDate date READ date NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QVariant partyId READ partyId NOTIFY changed)
    Q_PROPERTY(QVariantList partyItems READ partyItems NOTIFY changed)
    Q_PROPERTY(QString distanceText READ distanceText NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(double cost READ costValue NOTIFY changed)
    Q_PROPERTY(QString costText READ costText NOTIFY changed)
    Q_PROPERTY(QString rateHint READ rateHint NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(bool estimating READ estimating NOTIFY changed)
    Q_PROPERTY(bool hintVisible READ hintVisible NOTIFY changed)
    Q_PROPERTY(bool showNotice READ showNotice NOTIFY changed)
    Q_PROPERTY(bool hasEstimate READ hasEstimate NOTIFY changed)
    Q_PROPERTY(bool estimateSuccess READ estimateSuccess NOTIFY changed)
    Q_PROPERTY(QString estimateText READ estimateText NOTIFY changed)
    Q_PROPERTY(QString destination READ destination NOTIFY changed)
    Q_PROPERTY(QString oneWayChip READ oneWayChip NOTIFY changed)
    Q_PROPERTY(QString roundTripChip READ roundTripChip NOTIFY changed)

public:
    RouteSheetFormState(PageContext* context, RouteSheetsService service, RouteSheetFormInput input, QObject* parent = nullptr);

    /** The modal's title and subtitle in French, and the values of the subtitle's placeholders. */
    struct Heading {
        QString title;
        QString subtitle;
        QVariantMap values;
    };
    [[nodiscard]] Heading heading() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] bool editing() const { return m_input.entry && !m_input.duplicate; }
    [[nodiscard]] QDate date() const { return m_draft.date.date(); }
    [[nodiscard]] const QString& kind() const { return m_kind; }
    [[nodiscard]] QVariant partyId() const;
    [[nodiscard]] QVariantList partyItems() const;
    [[nodiscard]] const QString& distanceText() const { return m_distanceText; }
    [[nodiscard]] const QString& description() const { return m_description; }
    [[nodiscard]] const QString& note() const { return m_note; }
    [[nodiscard]] Decimal cost() const { return routeAllowance(km(), m_input.rate.rate); }
    [[nodiscard]] double costValue() const { return cost().toDouble(); }
    [[nodiscard]] QString costText() const { return fmtAmount(cost(), m_input.rate.symbol); }
    [[nodiscard]] QString rateHint() const;
    [[nodiscard]] const QString& symbol() const { return m_input.rate.symbol; }
    [[nodiscard]] bool estimating() const { return m_estimating; }
    [[nodiscard]] bool hintVisible() const { return m_hintVisible; }
    [[nodiscard]] bool showNotice() const;
    [[nodiscard]] bool hasEstimate() const { return m_estimate.has_value(); }
    [[nodiscard]] bool estimateSuccess() const { return m_estimate && m_estimate->success; }
    [[nodiscard]] QString estimateText() const;
    [[nodiscard]] QString destination() const;
    [[nodiscard]] QString oneWayChip() const;
    [[nodiscard]] QString roundTripChip() const;
    [[nodiscard]] const RouteSheetDraft& draft() const { return m_draft; }
    [[nodiscard]] const std::optional<RouteDistanceEstimate>& estimate() const { return m_estimate; }
    /** The distance text read as km ("," as "."); 0 when unreadable. */
    [[nodiscard]] double km() const;
    /** One decimal, halves away from zero; whole values without decimals ("12", "12.5"). */
    [[nodiscard]] static QString kmText(double km);

    /** An amount written as the cost is (two decimals and the rate's symbol), for the counting figure's frames. */
    Q_INVOKABLE QString costTextOf(double amount) const { return fmtAmount(Decimal::fromDouble(amount).value_or(Decimal()), m_input.rate.symbol); }
    Q_INVOKABLE void setDate(const QDate& date);
    Q_INVOKABLE void setKind(const QString& kind);
    Q_INVOKABLE void setParty(const QVariant& id);
    /** Typing is filtered to digits, "." and ",". */
    Q_INVOKABLE void setDistanceText(const QString& text);
    Q_INVOKABLE void setDescription(const QString& text);
    Q_INVOKABLE void setNote(const QString& text);
    Q_INVOKABLE void applyOneWay();
    Q_INVOKABLE void applyRoundTrip();
    Q_INVOKABLE void runEstimate();

    QCoro::Task<> estimateTask();
    QCoro::Task<> saveTask() override;

Q_SIGNALS:
    void estimateDone();

protected:
    /** Runs the first estimate when the draft already names a party (the form's context comes with it). */
    void contextReady() override;

private:
    void applyKm(double km);
    [[nodiscard]] std::optional<qint64> currentPartyId() const;

    RouteSheetsService m_service;
    RouteSheetFormInput m_input;
    RouteSheetDraft m_draft;
    QString m_kind;
    QString m_distanceText;
    QString m_description;
    QString m_note;
    bool m_estimating = false;
    bool m_hintVisible = false;
    std::optional<RouteDistanceEstimate> m_estimate;
};

/** Opens the trip form in a large modal: true after a save, false from "Annuler", none when dismissed. */
QCoro::Task<std::optional<bool>> showRouteSheetModal(PageContext* context, RouteSheetsService service, RouteSheetFormInput input);
