#pragma once

#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/**
 * The logic under ZvCheckbox: a value of true, false or none (null, the mixed state), and the
 * value a tap asks for: the negation, or with the three-state flag none → false → true → none.
 * The box never changes its own value; the owner stores the value it receives through toggled().
 */
class ZvCheckboxBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool tristate READ tristate WRITE setTristate NOTIFY tristateChanged)
    /** Qt::Unchecked, Qt::Checked or Qt::PartiallyChecked (the value none). */
    Q_PROPERTY(int checkState READ checkState NOTIFY valueChanged)

public:
    explicit ZvCheckboxBase(QQuickItem* parent = nullptr);

    [[nodiscard]] QVariant value() const { return m_value; }
    void setValue(const QVariant& value);
    [[nodiscard]] bool tristate() const { return m_tristate; }
    void setTristate(bool tristate);
    [[nodiscard]] int checkState() const;

    /** The value a tap on a box showing the given value asks for. */
    [[nodiscard]] static QVariant nextValue(const QVariant& value, bool tristate);
    /** A tap: reports the next value when the box is enabled. */
    Q_INVOKABLE void tap();

Q_SIGNALS:
    void valueChanged();
    void tristateChanged();
    /** The value the tap asks for. */
    void toggled(const QVariant& value);

private:
    QVariant m_value = false;
    bool m_tristate = false;
};
