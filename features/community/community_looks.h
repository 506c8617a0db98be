#pragma once

#include "community_membership.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** The community's looks as the views draw them: tones, badge icons and the shown text of a post. */
class CommunityLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** A badge chip's tone: icon colour (else 0xFF374151) on its background (else 0xFFF3F4F6); dark: the colour at 18 %, blended 35 % to white. */
    Q_INVOKABLE static CommunityTone badgeTone(const QVariant& iconColor, const QVariant& bgColor, bool dark);
    /** The light pair through the dark-theme rule. */
    Q_INVOKABLE static CommunityTone tone(const QColor& background, const QColor& foreground, bool dark);
    /** The tone of an event's status, a feature request's status, a feed post's type (the backend's keys), in the theme. */
    Q_INVOKABLE static CommunityTone eventStatusTone(const QString& status, bool dark);
    Q_INVOKABLE static CommunityTone featureStatusTone(const QString& status, bool dark);
    Q_INVOKABLE static CommunityTone feedTypeTone(const QString& type, bool dark);
    /** A forum category's icon box from its light colours (communityCategoryTone). */
    Q_INVOKABLE static CommunityTone categoryTone(const QColor& background, const QColor& icon, bool dark);
    /** A badge's tile: its light colour; in the dark theme the tint at that opacity. */
    Q_INVOKABLE static QColor tile(const QColor& tint, const QColor& light, double opacity, bool dark);
    /** The glyph of a badge (a CommunityBadge value, or a map with "slug" and "icon"). */
    Q_INVOKABLE static ZvGlyph badgeIcon(const QVariant& badge);
    /** The shown text of a post, topic or description: the HTML as plain text when there is HTML, else the plain text. */
    Q_INVOKABLE static QString richText(const QString& html, const QString& plain);
};
