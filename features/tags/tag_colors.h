#pragma once

#include "data/models/tag.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/** The colour proposed for a new tag: the first palette colour no given tag uses (nearest entry counts), else "#007AFF". */
[[nodiscard]] QString nextTagColor(const QList<Tag>& tags);
/** "Disponible prochainement" in the interface language, read anew at each call. */
[[nodiscard]] QString kTagsSoonHint();

/** A tag handed over by QML: a Tag value, or an object with "id", "name", "color" (and the other JSON keys); none otherwise. */
[[nodiscard]] std::optional<Tag> tagFromVariant(const QVariant& value);
/** Tags handed over by QML: a list of Tag values, or a record's "tags" as JSON (read as Tag::listFrom does). */
[[nodiscard]] QList<Tag> tagsFromVariant(const QVariant& value);
/** Tags as a QML list of Tag values. */
[[nodiscard]] QVariantList tagsToVariant(const QList<Tag>& tags);

/** The tag palette and colour rules as the tag components draw them: TagColors.colorOf(tag.color), TagColors.palette. */
class TagColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** The twelve entries, each { hex, label } with the French label. */
    Q_PROPERTY(QVariantList palette READ palette CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QVariantList palette();
    /** The drawn colour of a colour text (tagColorFromHex). */
    Q_INVOKABLE static QColor colorOf(const QString& hex);
    /** The hex of the palette entry of a colour text: exact, else nearest. */
    Q_INVOKABLE static QString paletteHexOf(const QString& hex);
    /** The French name of that entry ("Bleu"); views translate it. */
    Q_INVOKABLE static QString paletteNameOf(const QString& hex);
    /** nextTagColor over the given tags. */
    Q_INVOKABLE static QString nextColor(const QVariant& tags);
    /** The colour mixed towards black (light theme, 35 %) or white (dark theme, 55 %): a chip's text colour. */
    Q_INVOKABLE static QColor textColorOf(const QString& hex, bool dark);
    /** The colour at the given opacity (0..1). */
    Q_INVOKABLE static QColor withAlpha(const QColor& color, qreal alpha);
};
