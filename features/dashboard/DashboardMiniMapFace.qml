import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The face of a mini-map block: the tile's icon and, when wide enough, its title; key-figure
// tiles on an indigo-to-violet gradient.
Item {
    id: face

    property var tileInfo
    property int span: 12
    property bool focused: false
    readonly property bool statKind: tileInfo ? tileInfo.statKind : false

    implicitWidth: 140
    implicitHeight: 30

    ZvGradientBox {
        anchors.fill: parent
        visible: face.statKind
        radius: 6
        gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, 0), Qt.point(1, 0))
    }
    Rectangle {
        anchors.fill: parent
        radius: 6
        color: face.statKind ? "transparent" : ZvTheme.surface
        border.color: face.focused ? "#8B5CF6" : ZvTheme.border
        border.width: face.focused ? 2 : 1
    }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        spacing: 4
        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: face.tileInfo ? face.tileInfo.icon : null
            size: 10
            color: face.statKind ? "white" : ZvTheme.accent
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            visible: face.span > 2
            width: parent.width - 14
            text: face.tileInfo ? qsTr(face.tileInfo.sourceTitle) : ""
            textStyle: ZvText.xxs(face.statKind ? "white" : ZvTheme.textPrimary, 600)
            elide: Text.ElideRight
        }
    }
}
