#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>

/** One entry of a shell menu: an item, a section heading, a divider, or one of the menu's own rows. */
struct ShellMenuEntry {
    enum class Kind { Item, Section, Divider, Custom };

    Kind kind = Kind::Item;
    QString name; // the entry's object name
    QString label; // French source text, translated where it is shown
    QVariant icon; // icon classes or a glyph; none for shop rows
    QColor iconColor; // invalid: the row's own colour
    bool mutedIcon = false; // the theme's muted text colour
    bool danger = false;
    bool success = false;
    bool selected = false;
    bool shop = false; // a shop row: the shop's image leads, a check trails when selected
    QUrl image; // a shop row's image
    QString action; // what a tap runs; empty: nothing
    QString custom; // a custom row's key: "ip", "simplified", "dark", "language"

    [[nodiscard]] static ShellMenuEntry item(QString name, QString label, QVariant icon, QString action);
    [[nodiscard]] static ShellMenuEntry section(QString label);
    [[nodiscard]] static ShellMenuEntry divider();
    [[nodiscard]] static ShellMenuEntry customRow(QString key);
};

/** The entries of one shell menu, rebuilt at each opening. */
class ShellMenuModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        NameRole,
        LabelRole,
        IconRole,
        IconColorRole,
        MutedIconRole,
        DangerRole,
        SuccessRole,
        SelectedRole,
        ShopRole,
        ImageRole,
        ActionRole,
        CustomRole,
    };
    Q_ENUM(Role)

    explicit ShellMenuModel(QObject* parent = nullptr);

    void setEntries(QList<ShellMenuEntry> entries);
    [[nodiscard]] const QList<ShellMenuEntry>& entries() const { return m_entries; }
    [[nodiscard]] int count() const { return int(m_entries.size()); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<ShellMenuEntry> m_entries;
};
