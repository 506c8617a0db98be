#include "object_census.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <private/qhooks_p.h>

#include <thread>

namespace {

ObjectCensus* s_census = nullptr;
std::thread::id s_guiThread;
// Objects die on any thread; the GUI thread's are the only ones counted, but the table is guarded for all.
QMutex s_mutex;

} // namespace

ObjectCensus::ObjectCensus()
{
    Q_ASSERT(!s_census);
    s_guiThread = std::this_thread::get_id();
    m_labels.append(QString());
    {
        const QMutexLocker lock(&s_mutex);
        s_census = this;
    }
    m_previousAdd = qtHookData[QHooks::AddQObject];
    m_previousRemove = qtHookData[QHooks::RemoveQObject];
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&ObjectCensus::added);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&ObjectCensus::removed);
}

ObjectCensus::~ObjectCensus()
{
    qtHookData[QHooks::AddQObject] = m_previousAdd;
    qtHookData[QHooks::RemoveQObject] = m_previousRemove;
    const QMutexLocker lock(&s_mutex);
    s_census = nullptr;
}

void ObjectCensus::setLabel(const QString& label)
{
    const QMutexLocker lock(&s_mutex);
    m_label = int(m_labels.indexOf(label));
    if (m_label < 0) {
        m_labels.append(label);
        m_label = int(m_labels.size()) - 1;
    }
}

QList<ObjectCensus::Alive> ObjectCensus::alive() const
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<Alive> found;
    const QMutexLocker lock(&s_mutex);
    found.reserve(m_alive.size());
    QThread* const gui = QThread::currentThread();
    for (auto at = m_alive.cbegin(); at != m_alive.cend(); ++at) {
        // An object moved to another thread (an image reader's reply) may go there at any moment, even while the caller
        // reads the list: only those that stay on this thread are counted. Read under the lock, which an object's
        // removal takes before it goes.
        if (at.key()->thread() == gui)
            found.append({ m_labels.at(at.value()), at.key() });
    }
    return found;
}

int ObjectCensus::runningTimers(QObject* object)
{
    int running = 0;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(object->thread()))
        running += int(dispatcher->registeredTimers(object).size());
    // The QML Timer runs on the animation driver, not on the dispatcher.
    if (object->inherits("QQmlTimer") && object->property("running").toBool())
        ++running;
    return running;
}

void ObjectCensus::added(QObject* object)
{
    {
        const QMutexLocker lock(&s_mutex);
        if (s_census && std::this_thread::get_id() == s_guiThread)
            s_census->m_alive.insert(object, s_census->m_label);
    }
    if (s_census && s_census->m_previousAdd)
        reinterpret_cast<QHooks::AddQObjectCallback>(s_census->m_previousAdd)(object);
}

void ObjectCensus::removed(QObject* object)
{
    {
        const QMutexLocker lock(&s_mutex);
        if (s_census)
            s_census->m_alive.remove(object);
    }
    if (s_census && s_census->m_previousRemove)
        reinterpret_cast<QHooks::RemoveQObjectCallback>(s_census->m_previousRemove)(object);
}
