#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QObject;

/**
 * Every QObject the GUI thread makes while the census is installed, with the label that was current at its making, as
 * long as it lives: what a walk of pages left behind, by the label of the page that made it. One census at a time; it
 * hooks Qt's object creation and destruction and gives the hooks back when it goes.
 */
class ObjectCensus {
public:
    ObjectCensus();
    ~ObjectCensus();
    ObjectCensus(const ObjectCensus&) = delete;
    ObjectCensus& operator=(const ObjectCensus&) = delete;

    /** Objects made from now on carry this label. */
    void setLabel(const QString& label);

    /** A counted object: its label and its object. */
    struct Alive {
        QString label;
        QObject* object = nullptr;
    };
    /**
     * The objects made since the census began that are still alive, on the GUI thread, after the deferred deletions
     * have run. The objects are valid until the event loop runs again.
     */
    [[nodiscard]] QList<Alive> alive() const;

    /** Timers an object holds running: those of the event dispatcher and, for a QML Timer, its own. */
    [[nodiscard]] static int runningTimers(QObject* object);

private:
    static void added(QObject* object);
    static void removed(QObject* object);

    QList<QString> m_labels;
    int m_label = 0;
    QHash<QObject*, int> m_alive;
    quintptr m_previousAdd = 0;
    quintptr m_previousRemove = 0;
};
