/*
 * Gives QML a flat list of menu rows whose fields are read by role name. The factories fill only
 * the fields their kind of row needs, and a caller sets extras such as danger or selected on the
 * returned entry before handing the list over. setEntries() swaps the whole list in one model
 * reset, and data() then answers from it by row and role.
 */
#include "app/shell/shell_menu_model.h"

using namespace Qt::StringLiterals;

ShellMenuEntry ShellMenuEntry::item(QString name, QString label, QVariant icon, QString action)
{
    ShellMenuEntry entry;
    entry.name = std::move(name);
    entry.label = std::move(label);
    entry.icon = std::move(icon);
    entry.action = std::move(action);
    return entry;
}

ShellMenuEntry ShellMenuEntry::section(QString label)
{
    ShellMenuEntry entry;
    entry.kind = Kind::Section;
    entry.label = std::move(label);
    return entry;
}

ShellMenuEntry ShellMenuEntry::divider()
{
    ShellMenuEntry entry;
    entry.kind = Kind::Divider;
    return entry;
}

ShellMenuEntry ShellMenuEntry::customRow(QString key)
{
    ShellMenuEntry entry;
    entry.kind = Kind::Custom;
    entry.custom = std::move(key);
    return entry;
}

ShellMenuModel::ShellMenuModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void ShellMenuModel::setEntries(QList<ShellMenuEntry> entries)
{
    // Read before the move, so that countChanged fires only for a new size: three entries replaced
    // by three others reset the model without it.
    const int before = count();
    beginResetModel();
    // The list may change only between the begin and end calls, since attached views drop their
    // indexes and read the rows again around them.
    m_entries = std::move(entries);
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

int ShellMenuModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

namespace {

QString kindName(ShellMenuEntry::Kind kind)
{
    // Without a default label, the compiler can warn when a new kind is not handled here.
    switch (kind) {
    case ShellMenuEntry::Kind::Item:
        return u"item"_s;
    case ShellMenuEntry::Kind::Section:
        return u"section"_s;
    case ShellMenuEntry::Kind::Divider:
        return u"divider"_s;
    case ShellMenuEntry::Kind::Custom:
        break;
    }
    return u"custom"_s;
}

}

QVariant ShellMenuModel::data(const QModelIndex& index, int role) const
{
    // Refuses an invalid index, one of another model or a row past the end, because at() requires
    // a row in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ShellMenuEntry& entry = m_entries.at(index.row());
    switch (role) {
    case KindRole:
        return kindName(entry.kind);
    case NameRole:
        return entry.name;
    case LabelRole:
        return entry.label;
    case IconRole:
        return entry.icon;
    case IconColorRole:
        return entry.iconColor;
    case MutedIconRole:
        return entry.mutedIcon;
    case DangerRole:
        return entry.danger;
    case SuccessRole:
        return entry.success;
    case SelectedRole:
        return entry.selected;
    case ShopRole:
        return entry.shop;
    case ImageRole:
        return entry.image;
    case ActionRole:
        return entry.action;
    case CustomRole:
        return entry.custom;
    default:
        return {};
    }
}

QHash<int, QByteArray> ShellMenuModel::roleNames() const
{
    return {
        { KindRole, "kind" },
        { NameRole, "name" },
        { LabelRole, "label" },
        { IconRole, "icon" },
        { IconColorRole, "iconColor" },
        { MutedIconRole, "mutedIcon" },
        { DangerRole, "danger" },
        { SuccessRole, "success" },
        { SelectedRole, "selected" },
        { ShopRole, "shop" },
        { ImageRole, "image" },
        { ActionRole, "action" },
        { CustomRole, "custom" },
    };
}

#include "moc_shell_menu_model.cpp"
