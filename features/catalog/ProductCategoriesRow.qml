import QtQuick
import Orvantis.Ui
import Orvantis.Catalog

// One line of the category tree: indented by depth, the fold chevron (or the sub-category arrow),
// the tinted folder tile or picture, the name with its "Par défaut" badge and the description, the
// product count of the branch and the three actions. A tap folds a category that has children.
Item {
    id: row

    required property int index
    required property var categoryId
    required property string name
    required property string description
    required property color color
    required property string image
    required property int depth
    required property bool hasChildren
    required property bool expanded
    required property bool isDefault
    required property var productCount
    property CategoriesPageState pageState: null
    // On a phone the count column is tighter and the actions fold into a menu, so that the name keeps some room.
    readonly property bool narrow: width < 600
    readonly property real countWidth: narrow ? 76 : 100
    readonly property real actionsWidth: narrow ? 32 : 130

    objectName: "categoryRow"
    implicitHeight: Math.max(56, texts.implicitHeight + 20)

    Rectangle {
        anchors.fill: parent
        color: hover.hovered ? ZvTheme.hover : "transparent"
    }
    // The row's own hover, which its actions above the pressable region keep too; only a category with children folds.
    HoverHandler { id: hover }
    ZvHover {
        anchors.fill: parent
        active: row.hasChildren && row.pageState !== null
        focusRadius: 0
        onTapped: row.pageState.toggle(row.categoryId)
    }

    Item {
        id: slot
        x: 16 + 28 * row.depth
        width: 20
        height: parent.height
        ZvIcon {
            anchors.centerIn: parent
            visible: row.hasChildren || row.depth > 0
            icon: row.hasChildren ? ZvIcons.solid(row.expanded ? 0xF078 : 0xF054) : ZvIcons.material("subdirectory_arrow_right")
            size: row.hasChildren ? 11 : 16
            color: ZvTheme.textMuted
        }
    }

    Rectangle {
        id: tile
        anchors.left: slot.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 32; height: 32
        radius: 8
        color: Qt.rgba(row.color.r, row.color.g, row.color.b, 0.15)
        clip: true
        Image {
            id: picture
            anchors.fill: parent
            visible: row.image.length > 0 && status !== Image.Error
            source: row.image
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        ZvIcon {
            anchors.centerIn: parent
            visible: !picture.visible || picture.status !== Image.Ready
            icon: ZvIcons.solid(0xF07B)
            size: 14
            color: row.color
        }
    }

    Column {
        id: texts
        anchors.left: tile.right
        anchors.leftMargin: 12
        anchors.right: countSlot.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        // On a phone the name may take two lines and the badge goes under it when they do not fit together.
        Flow {
            width: parent.width
            spacing: 8
            ZvLabel {
                objectName: "categoryName"
                width: row.narrow ? Math.min(implicitWidth, parent.width)
                                  : Math.max(0, Math.min(implicitWidth, parent.width - (defaultBadge.visible ? defaultBadge.width + 8 : 0)))
                text: row.name
                textFormat: Text.PlainText
                textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                wrapMode: row.narrow ? Text.Wrap : Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: row.narrow ? 2 : 1
            }
            ZvBadge {
                id: defaultBadge
                visible: row.isDefault
                text: qsTr("Par défaut")
                variant: ZvBadgeVariant.Indigo
                size: ZvBadgeSize.Sm
            }
        }
        ZvLabel {
            width: parent.width
            visible: row.description.length > 0
            text: row.description
            textFormat: Text.PlainText
            textStyle: ZvText.xs(ZvTheme.textMuted)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Item {
        id: countSlot
        anchors.right: parent.right
        anchors.rightMargin: row.actionsWidth + (row.narrow ? 8 : 16)
        width: row.countWidth
        height: parent.height
        ZvCountBadge {
            objectName: "categoryCount"
            visible: row.productCount !== null
            anchors.verticalCenter: parent.verticalCenter
            count: row.productCount ?? 0
            color: "#EF4444"
            soft: true
            size: 18
        }
        // Products not counted (their read failed): "—", never 0.
        ZvLabel {
            objectName: "categoryCountNotRead"
            visible: row.productCount === null
            anchors.verticalCenter: parent.verticalCenter
            text: "—"
            textStyle: ZvText.sans(ZvTheme.textMuted, 12)
        }
    }

    ZvDropdownMenu {
        id: actionsMenu
        objectName: "categoryMenu"
        visible: row.narrow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        menuWidth: 220
        alignRight: true
        entries: [
            ZvMenuItem { label: qsTr("Sous-catégorie"); icon: ZvIcons.solid(0xF067); onTriggered: row.pageState.edit(0, row.categoryId) },
            ZvMenuItem { label: qsTr("Modifier"); icon: ZvIcons.solid(0xF304); onTriggered: row.pageState.edit(row.categoryId, 0) },
            ZvMenuDivider { },
            ZvMenuItem { label: qsTr("Supprimer"); icon: ZvIcons.solid(0xF1F8); danger: true; onTriggered: row.pageState.remove(row.categoryId) }
        ]
        ZvIconButton {
            size: 32
            iconSize: 16
            icon: ZvIcons.solid(0xF142)
            iconColor: ZvTheme.textFaint
            onClicked: actionsMenu.open()
        }
    }

    Row {
        id: actions
        visible: !row.narrow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: row.actionsWidth
        layoutDirection: Qt.RightToLeft
        spacing: 4
        ZvIconButton {
            objectName: "categoryDelete"
            icon: ZvIcons.solid(0xF1F8)
            tooltip: qsTr("Supprimer")
            size: 32
            hoverIconColor: "#DC2626"
            onClicked: row.pageState.remove(row.categoryId)
        }
        ZvIconButton {
            objectName: "categoryEdit"
            icon: ZvIcons.solid(0xF304)
            tooltip: qsTr("Modifier")
            size: 32
            onClicked: row.pageState.edit(row.categoryId, 0)
        }
        ZvIconButton {
            objectName: "categoryAddChild"
            icon: ZvIcons.solid(0xF067)
            tooltip: qsTr("Sous-catégorie")
            size: 32
            onClicked: row.pageState.edit(0, row.categoryId)
        }
    }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.divider }
}
