import QtQuick
import QtQuick.Shapes
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The drop zone: a dashed rounded outline (violet while hovered or while files are dragged
// over it), the upload icon, the two lines of text, "Parcourir" and the accepted formats.
Item {
    id: root

    property bool highlighted: false
    signal browse

    readonly property bool lit: hover.hovered || highlighted
    objectName: "ocrDropZone"

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 15
        color: root.lit ? (ZvTheme.isDark ? "#2E106533" : "#F5F3FF") : "transparent"
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 300 } }
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: 2
            strokeColor: root.lit ? "#A78BFA" : "#D1D5DB"
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            dashPattern: [4, 2.5]
            startX: 16; startY: 1
            PathLine { x: root.width - 16; y: 1 }
            PathArc { x: root.width - 1; y: 16; radiusX: 15; radiusY: 15 }
            PathLine { x: root.width - 1; y: root.height - 16 }
            PathArc { x: root.width - 16; y: root.height - 1; radiusX: 15; radiusY: 15 }
            PathLine { x: 16; y: root.height - 1 }
            PathArc { x: 1; y: root.height - 16; radiusX: 15; radiusY: 15 }
            PathLine { x: 1; y: 16 }
            PathArc { x: 16; y: 1; radiusX: 15; radiusY: 15 }
        }
    }
    ZvHover { id: hover; anchors.fill: parent; onTapped: root.browse() }

    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 10
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72; height: 72; radius: 20
            color: "#EDE9FE"
            scale: root.lit ? 1.1 : 1
            Behavior on scale { NumberAnimation { duration: 300 } }
            ZvIcon { anchors.centerIn: parent; icon: "fa-solid fa-cloud-arrow-up"; size: 30; color: "#7C3AED" }
        }
        Text {
            width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
            text: qsTr("Déposez vos fichiers ici")
            font.pixelSize: 17; font.weight: Font.Bold; color: ZvTheme.textPrimary
        }
        Text {
            width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
            text: qsTr("ou cliquez pour sélectionner des fichiers")
            font.pixelSize: 13; color: ZvTheme.textMuted
        }
        OcrGradientButton {
            objectName: "ocrBrowse"
            anchors.horizontalCenter: parent.horizontalCenter
            label: qsTr("Parcourir")
            icon: "fa-solid fa-folder-open"
            onClicked: root.browse()
        }
        Text {
            width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
            text: qsTr("Formats autorisés : PDF, JPG, PNG, XML (UBL), Excel (XLS, XLSX)")
            font.pixelSize: 11; color: ZvTheme.textFaint
        }
    }
}
