#pragma once

#include "community_shared.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** The community's shared rules as the views use them: tones, badge and category icons, colours, web addresses. */
class CommunityKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** A badge chip's tone: icon colour (else 0xFF374151) on its background (else 0xFFF3F4F6); dark: the colour at 18 %, blended 35 % to white. */
    Q_INVOKABLE static CommunityTone badgeTone(const QVariant& iconColor, const QVariant& bgColor, bool dark);
    /** The light pair through the dark-theme rule. */
    Q_INVOKABLE static CommunityTone tone(const QColor& background, const QColor& foreground, bool dark);
    /** The glyph of a badge (a CommunityBadge value, or a map with "slug" and "icon"). */
    Q_INVOKABLE static ZvGlyph badgeIcon(const QVariant& badge);
    /** The web front end's address of an application path. */
    Q_INVOKABLE static QString webUrl(const QString& path);
};
