#pragma once

#include "app/pages/page_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <chrono>

class QNetworkAccessManager;

/** The plain text of an HTML fragment of the legal texts: line and block ends as newlines, list items as bullets, tags dropped, a few entities decoded. */
[[nodiscard]] QString htmlToPlainText(const QString& html);

/**
 * The general terms of sale in French as plain text, read token-less from the public legal API
 * at publicRoot (the API base URL without its "/mobile"). Fails on a status of 400 or more, an
 * unreadable answer, a network failure or past the time limit.
 */
QCoro::Task<QString> fetchTermsOfSale(QNetworkAccessManager* network, QString publicRoot, std::chrono::milliseconds timeLimit = std::chrono::seconds(20));

/**
 * The terms-of-sale dialog's body: the download, started each time the dialog opens, and what
 * the body shows meanwhile and after it (the spinner, the text, or the error line). It reads
 * through the context's repositories' client.
 */
class AuthTermsState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** How long the download may take, in milliseconds (20 000). */
    Q_PROPERTY(int timeLimit READ timeLimit WRITE setTimeLimit NOTIFY timeLimitChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    /** The terms as plain text while the status is Ready, else empty. */
    Q_PROPERTY(QString text READ text NOTIFY statusChanged)

public:
    enum Status { Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit AuthTermsState(QObject* parent = nullptr);

    [[nodiscard]] int timeLimit() const { return m_timeLimit; }
    void setTimeLimit(int timeLimit);
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QString text() const { return m_text; }

    /** Downloads the terms again (a download still running is forgotten). */
    Q_INVOKABLE void load();

Q_SIGNALS:
    void timeLimitChanged();
    void statusChanged();

private:
    QCoro::Task<> doLoad();
    void setOutcome(Status status, QString text);

    int m_timeLimit = 20000;
    Status m_status = Loading;
    QString m_text;
};
