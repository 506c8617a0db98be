import QtQuick
import QtQuick.Controls.Basic
import Orvantis.Ui

// Result rows under a lookup field: a bordered box at most 220 high whose rows scroll; a tap picks the row's index.
Rectangle {
    id: root

    property var rows: []
    property bool withAvatar: false
    property var trailingIcon: null

    signal picked(int index)

    visible: rows.length > 0
    implicitHeight: visible ? Math.min(220, list.contentHeight + 8) : 0
    radius: 10
    color: ZvTheme.surface
    border.color: ZvTheme.border

    ZvListView {
        id: list
        anchors.fill: parent
        anchors.margins: 4
        clip: true
        model: root.rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZvScrollBar { }
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            objectName: "hrResultRow"
            width: ListView.view.width
            height: 40
            radius: 8
            color: hover.hovered ? ZvTheme.hover : "transparent"
            Row {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                ZvAvatar {
                    visible: root.withAvatar
                    size: 28
                    name: row.modelData.title || "?"
                    imageUrl: row.modelData.avatar || ""
                    anchors.verticalCenter: parent.verticalCenter
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.width - 120
                    ZvLabel {
                        width: parent.width
                        elide: Text.ElideRight
                        text: (row.modelData.title || "") + (row.modelData.suffix ? "  ·  " + row.modelData.suffix : "")
                        textStyle: ZvText.s13(ZvTheme.textPrimary, Font.DemiBold)
                    }
                    ZvLabel {
                        visible: (row.modelData.subtitle || "").length > 0
                        width: parent.width
                        elide: Text.ElideRight
                        text: row.modelData.subtitle || ""
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                }
                ZvLabel {
                    visible: (row.modelData.tag || "").length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.tag || ""
                    textStyle: ZvText.xs(ZvTheme.accentText, Font.DemiBold)
                }
                ZvIcon {
                    visible: root.trailingIcon !== null
                    anchors.verticalCenter: parent.verticalCenter
                    icon: root.trailingIcon
                    size: 12
                }
            }
            ZvHover { id: hover; anchors.fill: parent; focusRadius: row.radius; onTapped: root.picked(row.index) }
        }
    }
}
