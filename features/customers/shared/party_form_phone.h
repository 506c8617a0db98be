#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/** What the phone field of the party forms does with its text when a country is picked or the text changes. */
class PartyFormPhone : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /**
     * The field's text after a country is picked: with the prefix shown in the input (not
     * separatePrefix), an empty text or a bare dial prefix ("+32") becomes the country's prefix;
     * any other text stays.
     */
    Q_INVOKABLE static QString textAfterPick(const QString& text, const QString& country, bool separatePrefix);
    /**
     * What a changed text asks of the field: { country } when a dial prefix of another country was
     * typed or pasted ("" otherwise), and { text } the field's new text: the number without its
     * prefix with a separate prefix, else the text as typed.
     */
    Q_INVOKABLE static QVariantMap afterEdit(const QString& text, const QString& currentCountry, bool separatePrefix);
    /** The menu's entries: { country, label ("BE  +32") } in the dial-prefix table's order. */
    Q_INVOKABLE static QVariantList menuEntries();
};
