#pragma once

#include <QColor>
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** What an avatar fills its shape with and the colour of its initials. */
struct ZvAvatarLook {
    Q_GADGET
    QML_VALUE_TYPE(zvAvatarLook)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(bool gradient MEMBER gradient)

public:
    QColor fill;
    QColor text;
    /** The fill is the gradient (the given one or the default) rather than the plain colour. */
    bool gradient = false;
};

/** Initials, name colours and looks of avatars. */
class ZvAvatarStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The palette entry of the name's 31-bit hash; grey for a missing or empty name. */
    [[nodiscard]] static QColor colorFor(const QString& name);
    /** "?" for a blank name; the first two characters of one word; the first characters of the first two words. */
    [[nodiscard]] static QString initialsOf(const QString& name);
    /** Muted wins over the background, a background over the gradient. The background is a colour, or anything else for none. */
    Q_INVOKABLE static ZvAvatarLook look(bool muted, const QVariant& background, bool dark);
    /** The status dot's diameter: 0.3 × size, kept between 8 and 14. */
    Q_INVOKABLE static qreal statusDotSize(qreal size);
};

/** What QML reaches as ZvAvatar.colorFor(name) and ZvAvatar.initialsOf(name); a name that is not text counts as missing. */
class ZvAvatarAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;
    Q_INVOKABLE static QColor colorFor(const QVariant& name);
    Q_INVOKABLE static QString initialsOf(const QVariant& name);
};

/** The base of the avatar component; carries ZvAvatar.colorFor and ZvAvatar.initialsOf. */
class ZvAvatarBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ZvAvatarAttached)

public:
    using QQuickItem::QQuickItem;
    static ZvAvatarAttached* qmlAttachedProperties(QObject* object) { return new ZvAvatarAttached(object); }
};

/**
 * The addresses remote pictures (avatars, bank logos) are loaded from: the stored path through the
 * media resolver, kept only when it is an http or https address. Anything else (a local file, a
 * resource, data) gives an empty address and is not loaded.
 */
class ZvRemoteImages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** An empty address for a missing or empty path or a resolved address that is not http(s). */
    Q_INVOKABLE static QUrl source(const QVariant& path);
    /** Whether the address, lower-cased and cut at its first "?", ends in ".svg". */
    Q_INVOKABLE static bool isVector(const QUrl& address);
    /** WCAG relative luminance of the colour (0 black to 1 white). */
    Q_INVOKABLE static qreal luminance(const QColor& color);

    /**
     * The addresses that failed to load on the page shown. Qt's image cache keeps no failure, so every picture of the
     * same address made after one failed (a logo in each row, a tab and a chip) would fetch it again: the pictures
     * ask here first and show their fallback at once. Forgotten when another page opens, which tries them again.
     */
    Q_INVOKABLE static void markFailed(const QUrl& address);
    Q_INVOKABLE static bool hasFailed(const QUrl& address);
    Q_INVOKABLE static void forgetFailures();
};
