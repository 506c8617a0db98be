import QtQuick

// The social icons of the signature preview: round accent pastilles with white icons, or the
// 20 px brand or dark images. An image that fails leaves its space.
Row {
    id: root

    property var socials: []
    property string socialStyle: "primary"
    property color primary

    spacing: socialStyle === "primary" ? 6 : 8

    Repeater {
        model: root.socials
        Item {
            required property var modelData
            width: root.socialStyle === "primary" ? 26 : 20
            height: width
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                visible: root.socialStyle === "primary"
                color: root.primary
            }
            Image {
                anchors.centerIn: parent
                width: root.socialStyle === "primary" ? 16 : 20
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: parent.modelData.image
                asynchronous: true
            }
        }
    }
}
