#pragma once

#include "data/models/api_ack.h"
#include "data/repositories/base_repository.h"

#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <qcorotask.h>

/**
 * The backend side of the sidebar editor. The backend's mobile API has no route for sidebar
 * customisation: every operation fails at once with a 404 ApiException and the fixed message,
 * sending nothing.
 */
class SidebarRepository : public BaseRepository {
public:
    using BaseRepository::BaseRepository;

    /** The message every operation fails with. */
    [[nodiscard]] static QString unavailableMessage();

    QCoro::Task<ApiAck> override(QString key, QVariantMap overrides);
    QCoro::Task<ApiAck> deleteSection(qint64 sectionId);
    QCoro::Task<ApiAck> resetAll();
    QCoro::Task<QJsonObject> createSection(QString name);
    QCoro::Task<ApiAck> reorder(QVariantList entries);
    QCoro::Task<ApiAck> sectionToggle(QString key, bool value);

private:
    [[noreturn]] static void guard();
};
