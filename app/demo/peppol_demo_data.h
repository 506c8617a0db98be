#pragma once

#include <QObject>
#include <QString>

#include <functional>

/**
 * The Peppol box's demonstration rows. It asks whether demo mode is on through a callback and
 * reports each purchase document a simulated import creates through another.
 */
class PeppolDemoData : public QObject {
    Q_OBJECT
public:
    using IsDemoActive = std::function<bool()>;
    using OnCreated = std::function<void(qint64 id, const QString& label)>;

    PeppolDemoData(IsDemoActive isDemoActive, OnCreated onCreated, QObject* parent = nullptr);

    [[nodiscard]] bool isDemoActive() const { return m_isDemoActive && m_isDemoActive(); }

Q_SIGNALS:
    void changed();

protected:
    /** Tells the demo that a simulated import created a purchase document. */
    void reportCreated(qint64 id, const QString& label) const;

private:
    IsDemoActive m_isDemoActive;
    OnCreated m_onCreated;
};
