/*
 * Keeps the list of visible toasts and ends each one by timer, tap or request. Both forms of
 * show() lead to one path that gives the toast an id and a single-shot timer and hands the model a
 * new list; dismiss() finds the toast by id and takes it out the same way. One shared object
 * serves C++ and QML, created on first use. An overlay host must be attached before show() does
 * anything, and detaching it leaves the toasts and their timers running.
 */
#include "zv_toasts.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
ZvToasts* s_toasts = nullptr;
}

ZvToastModel::ZvToastModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ZvToastModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ZvToastModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& entry = m_entries.at(index.row());
    switch (role) {
    case IdRole:
        return entry.id;
    case Qt::DisplayRole:
    case MessageRole:
        return entry.message;
    case TitleRole:
        return entry.title;
    case TypeRole:
        return entry.type;
    case IconRole:
        return entry.icon;
    case HasActionRole:
        // The view learns just whether an action exists; running it goes through tap() with the
        // id.
        return bool(entry.onTap);
    default:
        return {};
    }
}

QHash<int, QByteArray> ZvToastModel::roleNames() const
{
    return {
        { IdRole, "toastId" },
        { MessageRole, "message" },
        { TitleRole, "title" },
        { TypeRole, "type" },
        { IconRole, "icon" },
        { HasActionRole, "hasAction" },
    };
}

void ZvToastModel::replace(QList<Entry> entries)
{
    // The old count is taken before the move, so swapping one list for another of equal length
    // resets the model without announcing a count change.
    const int before = count();
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

ZvToasts::ZvToasts(QObject* parent)
    : QObject(parent)
    , m_model(new ZvToastModel(this))
{
}

ZvToasts::~ZvToasts()
{
    if (s_toasts == this)
        s_toasts = nullptr;
}

ZvToasts* ZvToasts::instance()
{
    // The application object owns the instance. Its destructor clears the pointer, so a later call
    // makes a new object instead of returning a deleted one.
    if (!s_toasts)
        s_toasts = new ZvToasts(QCoreApplication::instance());
    return s_toasts;
}

ZvToasts* ZvToasts::create(QQmlEngine*, QJSEngine*)
{
    ZvToasts* toasts = instance();
    // Without C++ ownership the QML engine could delete an object that C++ callers still use.
    QQmlEngine::setObjectOwnership(toasts, QQmlEngine::CppOwnership);
    return toasts;
}

int ZvToasts::show(const QString& message, Type type, ZvToastOptions options)
{
    if (!m_host)
        return 0;
    ZvToastModel::Entry entry;
    // Ids start at 1 and are not reused, which keeps 0 free to mean that nothing was shown.
    entry.id = m_nextId++;
    entry.message = message;
    entry.title = options.title;
    entry.type = type;
    entry.icon = options.icon;
    entry.onTap = std::move(options.onTap);
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(std::max(options.duration, std::chrono::milliseconds(0)));
    const int id = entry.id;
    // The timer holds the id, not a position or reference, because every change replaces the list.
    connect(timer, &QTimer::timeout, this, [this, id] { dismiss(id); });
    entry.timer = timer;

    QList<ZvToastModel::Entry> entries = m_model->entries();
    entries.append(std::move(entry));
    m_model->replace(std::move(entries));
    timer->start();
    return id;
}

int ZvToasts::show(const QString& message, int type, const QJSValue& options)
{
    ZvToastOptions toastOptions;
    if (options.isObject()) {
        toastOptions.title = options.property(u"title"_s).isString() ? options.property(u"title"_s).toString() : QString();
        const QJSValue icon = options.property(u"icon"_s);
        if (!icon.isUndefined() && !icon.isNull())
            toastOptions.icon = icon.toVariant();
        // Clamped to what a timer's int interval can hold: -50 becomes 0, and 1e12 becomes the
        // largest int.
        const QJSValue duration = options.property(u"duration"_s);
        // A duration that is not a finite number of milliseconds keeps the default.
        if (duration.isNumber() && std::isfinite(duration.toNumber()))
            toastOptions.duration = std::chrono::milliseconds(qint64(std::clamp(duration.toNumber(), 0.0, double(std::numeric_limits<int>::max()))));
        QJSValue onTap = options.property(u"onTap"_s);
        if (onTap.isCallable())
            toastOptions.onTap = [onTap]() mutable { onTap.call(); };
    }
    // QML passes a plain int; a value outside the enum, such as 9, becomes Info.
    const Type known = type >= Success && type <= Light ? Type(type) : Info;
    return show(message, known, std::move(toastOptions));
}

void ZvToasts::dismiss(int id)
{
    QList<ZvToastModel::Entry> entries = m_model->entries();
    const auto it = std::find_if(entries.begin(), entries.end(), [id](const ZvToastModel::Entry& e) { return e.id == id; });
    if (it == entries.end())
        return;
    // This may run inside the timer's own timeout signal, so the timer is deleted later, from the
    // event loop.
    if (it->timer) {
        it->timer->stop();
        it->timer->deleteLater();
    }
    entries.erase(it);
    m_model->replace(std::move(entries));
}

void ZvToasts::tap(int id)
{
    const QList<ZvToastModel::Entry>& entries = m_model->entries();
    const auto it = std::find_if(entries.begin(), entries.end(), [id](const ZvToastModel::Entry& e) { return e.id == id; });
    if (it == entries.end())
        return;
    // The action may show or dismiss toasts itself: keep a copy and look the toast up again after.
    const std::function<void()> action = it->onTap;
    if (action)
        action();
    // Does nothing when the action has already dismissed this toast.
    dismiss(id);
}

ZvToastStyle ZvToasts::style(int type)
{
    const QColor white = QColor::fromRgba(0xFFFFFFFF);
    switch (type) {
    case Success:
        return { QColor::fromRgba(0xFF059669), white, u"check_circle"_s, false, QColor() };
    case Error:
        return { QColor::fromRgba(0xFFDC2626), white, u"error"_s, false, QColor() };
    case Warning:
        return { QColor::fromRgba(0xFFF59E0B), white, u"warning_rounded"_s, false, QColor() };
    case Light:
        return { white, QColor::fromRgba(0xFF111827), u"notifications"_s, true, QColor::fromRgba(0xFFE5E7EB) };
    case Info:
    default:
        return { QColor::fromRgba(0xFF4F46E5), white, u"info"_s, false, QColor() };
    }
}

void ZvToasts::attachHost(QObject* host)
{
    if (!host || m_host == host)
        return;
    // A replaced host must no longer trigger hostChanged when it is destroyed.
    if (m_host)
        disconnect(m_host, nullptr, this, nullptr);
    m_host = host;
    // The guarded pointer is already null when destroyed() is emitted, so listeners read no host.
    connect(host, &QObject::destroyed, this, [this] { Q_EMIT hostChanged(); });
    Q_EMIT hostChanged();
}

void ZvToasts::detachHost(QObject* host)
{
    // A late detach from a host that has been replaced leaves the current one in place.
    if (!host || m_host != host)
        return;
    disconnect(host, nullptr, this, nullptr);
    m_host = nullptr;
    Q_EMIT hostChanged();
}

#include "moc_zv_toasts.cpp"
