#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/**
 * The navigation moves the party pages share (go to a location; go back, else to a fallback) and
 * the mail and phone addresses they hand to the system.
 */
class ContactsNav : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /** Moves the application's router to the location (replacing the page); without a router nothing happens. */
    Q_INVOKABLE static void go(const QString& location);
    /**
     * Leaves the page for the previous one, or for the fallback when there is none to return to. The
     * router keeps one page per location and stacks none, so this goes to the fallback.
     */
    Q_INVOKABLE static void back(const QString& fallback);

    /** "mailto:" and the trimmed address, percent-encoded (a "?" or "&" in the text cannot add headers); invalid when empty. */
    [[nodiscard]] static QUrl mailtoUrl(const QString& email);
    /** "tel:" and the number without white space, percent-encoded; invalid when empty. */
    [[nodiscard]] static QUrl telUrl(const QString& phone);
    /** Opens the mail program on the address (nothing for an empty one). */
    Q_INVOKABLE static void openMail(const QString& email);
    /** Opens the phone application on the number (nothing for an empty one). */
    Q_INVOKABLE static void openPhone(const QString& phone);
    /** Opens a web, mail or phone address; any other scheme is refused. */
    Q_INVOKABLE static void openAddress(const QString& address);
};
