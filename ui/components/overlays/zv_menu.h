#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** The colours of a menu row in one hover state: text, icon, background and border. */
struct ZvMenuRowColors {
    Q_GADGET
    QML_VALUE_TYPE(zvMenuRowColors)
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(QColor icon MEMBER icon)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor border MEMBER border)

public:
    QColor text;
    QColor icon;
    QColor background;
    QColor border;
};

/** One entry of a dropdown menu: an item, a section heading, a divider or a custom component. */
class ZvMenuEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("use ZvMenuItem, ZvMenuSection, ZvMenuDivider or ZvMenuCustom")
    Q_PROPERTY(Kind kind READ kind CONSTANT)

public:
    enum Kind { Item, Section, Divider, Custom };
    Q_ENUM(Kind)

    [[nodiscard]] Kind kind() const { return m_kind; }

protected:
    ZvMenuEntry(Kind kind, QObject* parent);

private:
    Kind m_kind;
};

/** A menu row: label, optional icon, second line and side components, and its state flags. */
class ZvMenuItem : public ZvMenuEntry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY changed)
    Q_PROPERTY(QVariant icon READ icon WRITE setIcon NOTIFY changed)
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    Q_PROPERTY(bool danger READ danger WRITE setDanger NOTIFY changed)
    Q_PROPERTY(bool success READ success WRITE setSuccess NOTIFY changed)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(bool closeOnTap READ closeOnTap WRITE setCloseOnTap NOTIFY changed)
    Q_PROPERTY(QQmlComponent* leading READ leading WRITE setLeading NOTIFY changed)
    Q_PROPERTY(QQmlComponent* trailing READ trailing WRITE setTrailing NOTIFY changed)

public:
    explicit ZvMenuItem(QObject* parent = nullptr);

    [[nodiscard]] QString label() const { return m_label; }
    void setLabel(const QString& label);
    [[nodiscard]] QVariant icon() const { return m_icon; }
    void setIcon(const QVariant& icon);
    /** Invalid: the state's icon colour. */
    [[nodiscard]] QColor iconColor() const { return m_iconColor; }
    void setIconColor(const QColor& color);
    [[nodiscard]] QString description() const { return m_description; }
    void setDescription(const QString& description);
    [[nodiscard]] bool danger() const { return m_danger; }
    void setDanger(bool danger);
    [[nodiscard]] bool success() const { return m_success; }
    void setSuccess(bool success);
    [[nodiscard]] bool selected() const { return m_selected; }
    void setSelected(bool selected);
    [[nodiscard]] bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    [[nodiscard]] bool closeOnTap() const { return m_closeOnTap; }
    void setCloseOnTap(bool close);
    [[nodiscard]] QQmlComponent* leading() const { return m_leading; }
    void setLeading(QQmlComponent* leading);
    [[nodiscard]] QQmlComponent* trailing() const { return m_trailing; }
    void setTrailing(QQmlComponent* trailing);

    /** The row's colours in the given hover state and theme. */
    Q_INVOKABLE ZvMenuRowColors colors(bool hovered, bool dark) const;

Q_SIGNALS:
    void changed();
    /** The item's action: the row was tapped (after the menu closed, when it closes on tap). */
    void triggered();

private:
    template <class T> void set(T& member, const T& value);

    QString m_label;
    QVariant m_icon;
    QColor m_iconColor;
    QString m_description;
    bool m_danger = false;
    bool m_success = false;
    bool m_selected = false;
    bool m_enabled = true;
    bool m_closeOnTap = true;
    QPointer<QQmlComponent> m_leading;
    QPointer<QQmlComponent> m_trailing;
};

/** A section heading inside a menu. */
class ZvMenuSection : public ZvMenuEntry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)

public:
    explicit ZvMenuSection(QObject* parent = nullptr);
    [[nodiscard]] QString label() const { return m_label; }
    void setLabel(const QString& label);

Q_SIGNALS:
    void labelChanged();

private:
    QString m_label;
};

/** A thin separator line inside a menu. */
class ZvMenuDivider : public ZvMenuEntry {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ZvMenuDivider(QObject* parent = nullptr);
};

/** Any component shown unchanged inside a menu. */
class ZvMenuCustom : public ZvMenuEntry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* component READ component WRITE setComponent NOTIFY componentChanged)

public:
    explicit ZvMenuCustom(QObject* parent = nullptr);
    [[nodiscard]] QQmlComponent* component() const { return m_component; }
    void setComponent(QQmlComponent* component);

Q_SIGNALS:
    void componentChanged();

private:
    QPointer<QQmlComponent> m_component;
};
