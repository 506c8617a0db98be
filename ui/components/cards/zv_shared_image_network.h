#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>
#include <QUrl>

class QQmlEngine;
class ZvSharedImageReply;

/**
 * The network of an engine's pictures: a picture asked for several times (the same member's avatar at three sizes in
 * one page) is fetched once. The image cache of Qt Quick keys a picture by its address and its decoded size, so each
 * size would fetch it again; here the answer to an address is shared by every request made while it is under way and
 * kept (the latest few) for the ones that follow. Failures are not kept.
 */
class ZvSharedImageNetwork final : public QNetworkAccessManager {
    Q_OBJECT

public:
    explicit ZvSharedImageNetwork(QObject* parent = nullptr);
    ~ZvSharedImageNetwork() override;

    /** Gives the engine this network for what it loads by address (its pictures); call before the engine loads any. */
    static void install(QQmlEngine& engine);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    struct Answer {
        QByteArray bytes;
        QByteArray contentType;
        int status = 0;
    };
    void finished(const QUrl& url, QNetworkReply* reply);
    void keep(const QUrl& url, Answer answer);

    QHash<QUrl, QList<QPointer<ZvSharedImageReply>>> m_waiting; // addresses under way, and who waits for them
    QHash<QUrl, Answer> m_kept;
    QList<QUrl> m_keptOrder; // oldest first
    qsizetype m_keptBytes = 0;
};

/** The factory the engine asks for its networks (one per loading thread). */
class ZvSharedImageNetworkFactory final : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override { return new ZvSharedImageNetwork(parent); }
};
