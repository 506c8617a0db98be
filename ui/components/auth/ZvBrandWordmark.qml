import QtQuick
import Orvantis.Ui

// The brand logo and the product word in a row as narrow as its content. The logo is size × size,
// clipped with a corner radius of 0.22 × size; when it cannot be loaded, a square in the
// brand gradient with the word's initial stands in. The word is white, or dark for light
// backgrounds; its size is textSize, or 0.6 × size when not given.
Row {
    id: root

    property real size: 44
    property bool dark: false
    property real textSize: 0
    property real gap: 12
    property url logo: ZvAuthKit.logoUrl

    readonly property string word: qsTr("Orvantis")

    spacing: gap

    Item {
        objectName: "wordmarkLogo"
        width: root.size
        height: root.size
        anchors.verticalCenter: parent.verticalCenter

        ZvRoundedImage {
            id: image
            objectName: "wordmarkImage"
            anchors.fill: parent
            source: root.logo
            radius: 0.22 * root.size
        }
        ZvGradientBox {
            objectName: "wordmarkFallback"
            anchors.fill: parent
            visible: image.status === ZvRoundedImage.Null || image.status === ZvRoundedImage.Error
            radius: 0.22 * root.size
            gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))

            ZvLabel {
                anchors.centerIn: parent
                text: root.word.charAt(0)
                textStyle: ZvText.poppins(0.5 * root.size, "white", 0, 0, 800)
            }
        }
    }

    ZvLabel {
        objectName: "wordmarkWord"
        anchors.verticalCenter: parent.verticalCenter
        text: root.word
        textStyle: ZvText.poppins(root.textSize > 0 ? root.textSize : 0.6 * root.size, root.dark ? "#111827" : "white", 0, -0.5, 700)
    }
}
