import QtQuick
import Orvantis.Ui
import Orvantis.Tags

// One record that carries a tag: its kind's tile, the title over the subtitle, at most two of its
// tags and, when it leads somewhere, a chevron. A click closes the overlay holding the row (the
// tagged items modal or the global search) and opens the record's page.
Item {
    id: root

    // A TaggedItem value or an item object as the backend sends it.
    property var item: null
    // The page state of the overlay holding the row: the record's page is opened through it.
    property QtObject pageState: null

    readonly property var row: TaggedItems.rowOf(root.item)
    readonly property string path: root.row.path || ""
    readonly property color kindColor: root.row.color || "#A855F7"
    readonly property var rowTags: root.row.tags || []

    objectName: "taggedItemRow"
    implicitWidth: 320
    implicitHeight: Math.max(tile.height, texts.implicitHeight) + 16

    function open() {
        if (root.path.length === 0)
            return
        const state = root.pageState
        const path = root.path
        ZvOverlay.dismiss()
        if (state)
            state.go(path)
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        // The row lights up under the pointer even when it has nowhere to go.
        color: hover.pointerOver ? ZvTheme.hover : "transparent"
    }
    ZvHover {
        id: hover
        objectName: "taggedItemRowTap"
        anchors.fill: parent
        active: root.path.length > 0
        onTapped: root.open()
        cursorShape: root.path.length > 0 ? -1 : Qt.ArrowCursor
    }

    Rectangle {
        id: tile
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        radius: 10
        color: Qt.rgba(root.kindColor.r, root.kindColor.g, root.kindColor.b, ZvTheme.isDark ? 0.20 : 0.10)
        ZvIcon {
            anchors.centerIn: parent
            icon: root.row.icon || "fa-regular fa-file-lines"
            size: 13
            color: root.kindColor
        }
    }
    Column {
        id: texts
        anchors.left: tile.right
        anchors.leftMargin: 10
        anchors.right: trailing.left
        anchors.rightMargin: trailing.width > 0 ? 8 : 0
        anchors.verticalCenter: parent.verticalCenter
        ZvLabel {
            objectName: "taggedItemTitle"
            width: parent.width
            text: root.row.title || ""
            textStyle: ZvText.xs(ZvTheme.textPrimary, 500)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        ZvLabel {
            objectName: "taggedItemSubtitle"
            visible: text.length > 0
            width: parent.width
            text: root.row.subtitle || ""
            textStyle: ZvText.xxs(ZvTheme.textFaint)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        TagChips {
            objectName: "taggedItemChips"
            anchors.verticalCenter: parent.verticalCenter
            tags: root.rowTags
            maximum: 2
            dense: true
            spacing: 4
        }
        ZvIcon {
            objectName: "taggedItemChevron"
            visible: root.path.length > 0
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF054)
            size: 10
            color: ZvTheme.textFaint
        }
    }
}
