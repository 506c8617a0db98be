/*
 * Makes each sidebar operation fail through one shared guard that throws before any request is
 * built. The arguments are ignored, hence unnamed.
 */
#include "data/repositories/sidebar_repository.h"
#include "core/i18n.h"

#include "core/api_exception.h"

using namespace Qt::StringLiterals;

QString SidebarRepository::unavailableMessage()
{
    return zvTr(u"La personnalisation du sidebar n'est pas encore disponible dans l'API mobile."_s);
}

void SidebarRepository::guard()
{
    throw ApiException(404, unavailableMessage());
}

// Each operation is a coroutine, so the failure reaches the caller through the awaited result.
QCoro::Task<ApiAck> SidebarRepository::override(QString, QVariantMap)
{
    guard();
    // Never reached, but the co_return is what makes this function a coroutine. Without it the
    // exception would leave the call itself instead of being stored in the task and rethrown on
    // co_await.
    co_return ApiAck {};
}

QCoro::Task<ApiAck> SidebarRepository::deleteSection(qint64)
{
    guard();
    co_return ApiAck {};
}

QCoro::Task<ApiAck> SidebarRepository::resetAll()
{
    guard();
    co_return ApiAck {};
}

QCoro::Task<QJsonObject> SidebarRepository::createSection(QString)
{
    guard();
    co_return QJsonObject {};
}

QCoro::Task<ApiAck> SidebarRepository::reorder(QVariantList)
{
    guard();
    co_return ApiAck {};
}

QCoro::Task<ApiAck> SidebarRepository::sectionToggle(QString, bool)
{
    guard();
    co_return ApiAck {};
}
