#pragma once

#include "app/pages/page_state.h"
#include "data/models/store_location.h"
#include "store_sections.h"

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/**
 * The opening hours section of the shop settings, alone or inside the points of sale section: the points of sale
 * offered in its picker, the weekly hours and special days of the chosen one, and the outside selection it follows
 * when embedded. Choosing the point of sale is the only change it makes; it sends none to the backend.
 */
class StoreHoursSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool embedded READ embedded WRITE setEmbedded NOTIFY changed)
    Q_PROPERTY(StoreHoursSelection* selection READ selection WRITE setSelection NOTIFY changed)
    Q_PROPERTY(bool hoursLoading READ hoursLoading NOTIFY changed)
    Q_PROPERTY(bool soon READ soon NOTIFY changed)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY changed)
    Q_PROPERTY(QVariant selectedId READ selectedIdValue NOTIFY changed)
    Q_PROPERTY(QVariantList pickerItems READ pickerItems NOTIFY changed)
    Q_PROPERTY(bool pickerEnabled READ pickerEnabled NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(QVariantList stats READ stats NOTIFY changed)
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(QVariantList specialDays READ specialDays NOTIFY changed)

public:
    explicit StoreHoursSectionState(QObject* parent = nullptr);

    [[nodiscard]] bool embedded() const { return m_embedded; }
    void setEmbedded(bool embedded);
    [[nodiscard]] StoreHoursSelection* selection() const { return m_selection; }
    void setSelection(StoreHoursSelection* selection);

    [[nodiscard]] bool hoursLoading() const { return m_hoursLoading; }
    [[nodiscard]] bool soon() const { return m_soon; }
    [[nodiscard]] bool showEmpty() const { return !m_soon && !hasError() && m_locations.isEmpty(); }
    [[nodiscard]] const QList<StoreLocation>& locations() const { return m_locations; }
    [[nodiscard]] std::optional<qint64> selectedId() const { return m_selectedId; }
    [[nodiscard]] QVariant selectedIdValue() const { return m_selectedId ? QVariant(*m_selectedId) : QVariant(); }
    [[nodiscard]] const LocationHours& hours() const { return m_hours; }
    [[nodiscard]] QVariantList pickerItems() const;
    [[nodiscard]] bool pickerEnabled() const { return m_locations.size() > 1; }
    [[nodiscard]] QString placeholder() const;
    [[nodiscard]] QVariantList stats() const;
    [[nodiscard]] QVariantList days() const;
    [[nodiscard]] QVariantList specialDays() const;

    /** The ranges being added, by weekday key (opening and closing time); a change of point of sale drops them. */
    [[nodiscard]] const QMap<QString, std::pair<QString, QString>>& pendingRanges() const { return m_pendingRanges; }
    void setPendingRange(const QString& weekday, const QString& opensAt, const QString& closesAt);

    /** A special day's title: its backend text, else its long date, else empty. */
    [[nodiscard]] static QString specialDayTitle(const SpecialDay& day);

    Q_INVOKABLE void reload();
    QCoro::Task<> loadNow();
    /** The picker's choice: null and the selected id change nothing; another id is shown. */
    Q_INVOKABLE void choose(const QVariant& value);

Q_SIGNALS:
    void changed();
    /** An hours answer (or failure) came for that point of sale; `kept` is false when it was dropped as out of date. */
    void hoursAnswered(qint64 id, bool kept);

protected:
    /** The first load, once the selection bound beside the context is set. */
    void contextReady() override;

private:
    void maybeStart();
    void follow();
    void onExternalSelection();
    QCoro::Task<> loadHours();

    bool m_started = false;
    bool m_embedded = false;
    QPointer<StoreHoursSelection> m_selection;
    QMetaObject::Connection m_follow;
    bool m_hoursLoading = false;
    bool m_soon = false;
    QList<StoreLocation> m_locations;
    std::optional<qint64> m_selectedId;
    LocationHours m_hours;
    QMap<QString, std::pair<QString, QString>> m_pendingRanges;
    quint64 m_hoursRequest = 0;
};
