import QtQuick
import Orvantis.Ui

// The header of a community page: the back button (when a back path is given) and the icon on its gradient before
// the title and subtitle, the actions beside them and an optional band below. The back button raises backRequested
// with the back path, for the page to go there.
ZvPageHeader {
    id: root

    property string backPath
    property var iconGlyph: null
    property var iconGradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))

    signal backRequested(string path)

    icon: root.backPath.length > 0 ? null : root.iconGlyph
    gradient: root.iconGradient
    leading: root.backPath.length > 0 ? backAndIcon : null

    Component {
        id: backAndIcon
        Row {
            spacing: 10
            ZvIconButton {
                objectName: "communityBack"
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.solid(0xF060)
                tooltip: qsTr("Retour")
                onClicked: root.backRequested(root.backPath)
            }
            ZvIconBox {
                visible: ZvIcons.glyphOf(root.iconGlyph).valid
                anchors.verticalCenter: parent.verticalCenter
                icon: root.iconGlyph
                gradient: root.iconGradient
                iconColor: "white"
            }
        }
    }
}
