#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

/**
 * Translation of French source texts. Every visible text of C++ code goes through zvTr; QML uses
 * qsTr, which reaches the same tables. "{name}" placeholders (a name of letters, digits and
 * underscores, not starting with a digit) whose name is among the values are replaced by the
 * value as text (an absent value gives the empty text); other placeholders stay as they are.
 */
[[nodiscard]] QString zvTr(const QString& source, const QVariantMap& values = {});

/**
 * Whether the interface's language writes a count in the singular: below 2 in French ("0 client", "1 client"), 1 alone
 * in English, Dutch and German ("0 customers").
 */
[[nodiscard]] bool zvCountIsOne(double count);

/**
 * A text of a count through the tables' two forms of it, the singular `one` and the plural `many` (each a key of its
 * own, whose translations write the language's words), chosen by the interface language's rule (zvCountIsOne); a
 * French plural ending is never joined to a translated word.
 */
[[nodiscard]] QString zvTrCount(double count, const QString& one, const QString& many, const QVariantMap& values = {});

/**
 * Fills the "{name}" placeholders of a text (already translated) with the given values; a value made by zvLater is
 * written now, in the language of now.
 */
[[nodiscard]] QString zvFill(const QString& text, const QVariantMap& values);

/** A placeholder's value that is written when its text is filled: see zvLater. */
struct ZvTextLater {
    std::function<QString()> write;
};
Q_DECLARE_METATYPE(ZvTextLater)

/**
 * A value for a text filled later (a dialog's texts, drawn again on a switch of language) that is itself a word of the
 * interface, a month's name or a type's label: `write` gives it in the language of the moment it is filled, so that the
 * dialog open across a switch shows it in the new language, as its own texts.
 */
[[nodiscard]] QVariant zvLater(std::function<QString()> write);

/**
 * A label the backend sends with a key (a type's or a frequency's name), written in French whatever the language: in
 * French it is shown as sent; in another language its translation, else the label of the key's own table (`known`,
 * already translated), else as sent. An empty label sent gives `known`.
 */
[[nodiscard]] QString zvTrSent(const QString& sent, const QString& known);
