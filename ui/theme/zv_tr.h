#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/**
 * QML's side of the placeholders: ZvTr.fill(qsTr("Bonjour {name}"), { name: n }); and of the interface's language, whose
 * change a view that writes its items through C++ vocabularies hears (ZvTr.languageChanged).
 */
class ZvTr : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    explicit ZvTr(QObject* parent = nullptr);
    Q_INVOKABLE static QString fill(const QString& text, const QVariantMap& values);
    /** "fr", "en", "nl" or "de". */
    [[nodiscard]] static QString language();

Q_SIGNALS:
    void languageChanged();
};

/**
 * The base of a table of named texts that QML binds to: notifies changed() whenever the interface's language changes.
 * A binding that calls one of the table's functions reads `language` first, `(Table.language, Table.label(x))`, so that
 * it is evaluated again on a switch.
 */
class ZvTextTable : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ language NOTIFY changed)

public:
    explicit ZvTextTable(QObject* parent = nullptr);

    /** The interface's language code ("fr", "en", "nl", "de"). */
    [[nodiscard]] static QString language();

Q_SIGNALS:
    /** The language changed: every text of the table reads anew. */
    void changed();
};
