import QtQuick
import Orvantis.Ui

// A post's pictures (communityMediaItems): drawn over their box, a placeholder when one fails; a click raises
// openRequested with the address the picture came from, for the page to open it.
Flow {
    id: root

    property var items: []

    signal openRequested(string address)

    objectName: "communityMediaGrid"
    spacing: 8

    Repeater {
        model: root.items
        delegate: Item {
            id: media
            required property var modelData
            readonly property bool failed: picture.status === Image.Error || !media.modelData.address
            // The box a picture is drawn in; it is asked at that width whether it loads or not.
            readonly property real shownWidth: root.items.length === 1 ? root.width : Math.max(0, (root.width - root.spacing) / 2)
            objectName: "communityMedia"
            width: media.failed ? 140 : media.shownWidth
            height: media.failed ? 100 : media.modelData.height
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: ZvTheme.surfaceAlt
                visible: media.failed
                ZvIcon { anchors.centerIn: parent; icon: ZvIcons.regular(0xF03E); size: 22; color: ZvTheme.textMuted }
            }
            Image {
                id: picture
                anchors.fill: parent
                visible: !media.failed
                source: media.modelData.address || ""
                sourceSize.width: Math.max(1, Math.round(media.shownWidth))
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                clip: true
            }
            ZvHover {
                anchors.fill: parent
                onTapped: root.openRequested(media.modelData.address)
            }
        }
    }
}
