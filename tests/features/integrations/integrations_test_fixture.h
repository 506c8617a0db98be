/*
 * Holds the request paths, answer builders and fixtures that the integrations tests share. Objects
 * from catalogEntry() go into catalogAnswer(), which a test hands to the backend as its answer for
 * the catalogue path. IntegrationsFixture builds a page state over that backend and logs the path
 * of each finished reply, so a test can wait until a late answer has really arrived before
 * checking that it changed nothing. ToastRecorder watches the shared toast model on its own and
 * has to be created before the action whose toasts are wanted.
 */
#pragma once

#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSet>
#include <QSignalSpy>
#include <QString>

#include <memory>

/** The integrations tests' paths on the stand-in. */
namespace integrations_paths {
inline const QString kCatalog = QStringLiteral("/api/integrations");
inline const QString kAccounting = QStringLiteral("/api/mobile/accounting-integrations");
inline const QString kMollieStatus = QStringLiteral("/api/mobile/mollie/status");
inline const QString kCleverStatus = QStringLiteral("/api/mobile/clever-finance/status");
inline const QString kBankStatus = QStringLiteral("/api/mobile/bank-sync/status");
inline const QString kPeriodSync = QStringLiteral("/api/mobile/accounting-integrations/period-sync");
}

/** One catalogue entry as the backend lists it. */
inline QJsonObject catalogEntry(const QString& slug, const QString& type = QString(), const QJsonValue& category = QJsonValue(), const QStringList& tags = {},
    const QString& name = QString(), const QString& description = QString())
{
    QJsonObject entry { { u"id"_qs, 1 }, { u"slug"_qs, slug }, { u"name"_qs, name.isEmpty() ? slug : name }, { u"tags"_qs, QJsonArray::fromStringList(tags) } };
    if (!type.isEmpty())
        entry.insert(u"type"_qs, type);
    /* A default QJsonValue is null, not undefined, so an entry built without a category still
       carries a null "category"; passing QJsonValue::Undefined leaves the key out. */
    if (!category.isUndefined())
        entry.insert(u"category"_qs, category);
    if (!description.isEmpty())
        entry.insert(u"description"_qs, description);
    return entry;
}

inline Fault catalogAnswer(const QJsonArray& entries)
{
    return Fault::json(200, QJsonObject { { u"success"_qs, true }, { u"integrations"_qs, entries } });
}

/** The toasts shown while it lives: (message, type), in order. */
struct ToastRecorder {
    QList<std::pair<QString, int>> shown;
    QSet<int> seen;
    QMetaObject::Connection connection;
    ToastRecorder()
    {
        ZvToastModel* model = ZvToasts::instance()->toasts();
        for (const ZvToastModel::Entry& entry : model->entries())
            seen.insert(entry.id);
        /* Each reset rescans the whole model, and the ids in seen tell a new toast from one
           already counted. The destructor has to disconnect because this lambda holds the
           recorder's address and the model can outlive it. */
        connection = QObject::connect(model, &QAbstractItemModel::modelReset, model, [this, model] {
            for (const ZvToastModel::Entry& entry : model->entries()) {
                if (!seen.contains(entry.id)) {
                    seen.insert(entry.id);
                    shown.append({ entry.message, entry.type });
                }
            }
        });
    }
    ~ToastRecorder() { QObject::disconnect(connection); }
    ToastRecorder(const ToastRecorder&) = delete;
    ToastRecorder& operator=(const ToastRecorder&) = delete;
    [[nodiscard]] QString last() const { return shown.isEmpty() ? QString() : shown.last().first; }
    [[nodiscard]] int lastType() const { return shown.isEmpty() ? -1 : shown.last().second; }
};

/** A page state of the area over a signed-in context on the stand-in, with the answers its requests had. */
template <class State> struct IntegrationsFixture : PageFixture<State> {
    int answered = 0;
    QStringList answeredPaths;

    IntegrationsFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture<State>(backend, prefsPath, StandInSessionOptions {})
    {
        /* finished is emitted for failed replies as well, so error answers are counted too. */
        QObject::connect(&this->network, &QNetworkAccessManager::finished, &this->network, [this](QNetworkReply* reply) {
            ++answered;
            answeredPaths.append(reply->url().path());
        });
    }
    [[nodiscard]] int answersTo(const QString& path) const { return int(answeredPaths.count(path)); }
};
