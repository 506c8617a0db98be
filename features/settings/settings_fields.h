#pragma once

#include "ui/theme/zv_tr.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/** What the settings page's phone and colour fields do with their texts. */
class SettingsFields : public ZvTextTable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** The translated note of settings only the web front end changes. */
    Q_PROPERTY(QString webOnlyHint READ webOnlyHint NOTIFY changed)

public:
    using ZvTextTable::ZvTextTable;

    /** The digits of a local number in groups: fewer than 7 unchanged, else 3 (odd count) or 2 first, then pairs. */
    Q_INVOKABLE [[nodiscard]] static QString groupPhone(const QString& text);
    /** A stored number split for the field: { country, text }, the shop's country and the stored text without a known prefix. */
    Q_INVOKABLE [[nodiscard]] static QVariantMap splitPhone(const QString& stored, const QString& shopCountry);
    /** What the field shows once it loses the focus: one leading "0" dropped (not for "it"), then grouped. */
    Q_INVOKABLE [[nodiscard]] static QString phoneOnLeave(const QString& text, const QString& country);
    /** The value saved for the field: the international form, or null when it has no digit. */
    Q_INVOKABLE [[nodiscard]] static QVariant phoneValue(const QString& country, const QString& text);
    /** Whether a stored value no longer matches what the field shows (blanks aside), so the field takes it again. */
    Q_INVOKABLE [[nodiscard]] static bool phoneOutOfDate(const QString& stored, const QString& country, const QString& text);

    [[nodiscard]] static QString webOnlyHint();
    /** Whether a window of that width shows the settings navigation beside the section. */
    Q_INVOKABLE [[nodiscard]] static bool isWide(qreal width);

    /** A colour field's text: hexadecimal digits only, upper case, at most six. */
    Q_INVOKABLE [[nodiscard]] static QString colourInput(const QString& typed);
    Q_INVOKABLE [[nodiscard]] static bool isCompleteColour(const QString& text);
    /** A stored colour for the fields: "#" removed and upper-cased, the fallback when that is empty. */
    Q_INVOKABLE [[nodiscard]] static QString storedColour(const QVariant& stored, const QString& fallback);
    /**
     * The preview's colour of a field's text: padded with "0" to six and cut to six; a text that is not hexadecimal
     * gives the fallback colour rather than black.
     */
    Q_INVOKABLE [[nodiscard]] static QColor previewColour(const QString& text, const QString& fallback);
};
