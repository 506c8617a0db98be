#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

class QQmlEngine;
class QJSEngine;
class QTimer;

/** The look of one toast type: card background, text and icon colour, default icon, border. */
struct ZvToastStyle {
    Q_GADGET
    QML_VALUE_TYPE(zvToastStyle)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor foreground MEMBER foreground)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool bordered MEMBER bordered)
    Q_PROPERTY(QColor borderColor MEMBER borderColor)

public:
    QColor background;
    QColor foreground;
    QString icon;
    bool bordered = false;
    QColor borderColor;
};

/** What a C++ caller may add to a toast beyond its message and type. */
struct ZvToastOptions {
    QString title;
    /** An icon for ZvIcon (a glyph or an icon name); invalid: the type's default icon. */
    QVariant icon;
    std::chrono::milliseconds duration { 3000 };
    /** Run once when the card (not its close icon) is tapped, before the toast leaves. */
    std::function<void()> onTap;
};

/** The toasts now shown, oldest first, for the overlay host's stack. */
class ZvToastModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the toasts are ZvToasts.toasts")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole, MessageRole, TitleRole, TypeRole, IconRole, HasActionRole };
    Q_ENUM(Role)

    struct Entry {
        int id = 0;
        QString message;
        QString title;
        int type = 0;
        QVariant icon;
        std::function<void()> onTap;
        QTimer* timer = nullptr;
    };

    explicit ZvToastModel(QObject* parent);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return int(m_entries.size()); }
    [[nodiscard]] const QList<Entry>& entries() const { return m_entries; }

    /** Every change replaces the whole list, so the stack rebuilds its cards (and replays their entrance). */
    void replace(QList<Entry> entries);

Q_SIGNALS:
    void countChanged();

private:
    QList<Entry> m_entries;
};

/**
 * The application's short self-closing messages. Any code may raise one with
 * ZvToasts::instance()->show(message, ZvToasts::Error); the overlay host of the window draws the
 * stack, and nothing is shown while no host is attached. Each toast leaves after its own
 * duration, on its close icon or on a tap.
 */
class ZvToasts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ZvToastModel* toasts READ toasts CONSTANT)
    Q_PROPERTY(QObject* host READ host NOTIFY hostChanged)

public:
    enum Type { Success, Error, Info, Warning, Light };
    Q_ENUM(Type)

    // Not default-constructible: Qt 6.4 would build a second instance instead of calling create().
    explicit ZvToasts(QObject* parent);
    ~ZvToasts() override;

    /** The application's toasts; created on first use. */
    [[nodiscard]] static ZvToasts* instance();
    static ZvToasts* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    /**
     * Shows a toast and returns its id, or 0 when no overlay host is attached (nothing shown, no
     * timer). The card translates the title and the message when it draws them.
     */
    int show(const QString& message, Type type, ZvToastOptions options = {});
    /** QML's form: options { title, icon, duration (ms), onTap (function) }. */
    Q_INVOKABLE int show(const QString& message, int type = Success, const QJSValue& options = QJSValue());
    /** Removes a toast at once and cancels its timer; an id no longer shown changes nothing. */
    Q_INVOKABLE void dismiss(int id);
    /** A tap on the card: runs the toast's tap action when it has one, then dismisses it. */
    Q_INVOKABLE void tap(int id);

    /** The look of a type (an unknown type looks like info). */
    Q_INVOKABLE static ZvToastStyle style(int type);

    /** The overlay host that draws the toasts: the latest one attached and still alive. */
    [[nodiscard]] QObject* host() const { return m_host; }
    Q_INVOKABLE void attachHost(QObject* host);
    Q_INVOKABLE void detachHost(QObject* host);

    [[nodiscard]] ZvToastModel* toasts() const { return m_model; }
    /** The id of the newest toast shown so far, shown still or not; 0 before the first. */
    [[nodiscard]] int lastId() const { return m_nextId - 1; }

Q_SIGNALS:
    void hostChanged();

private:
    ZvToastModel* m_model;
    QPointer<QObject> m_host;
    int m_nextId = 1;
};
