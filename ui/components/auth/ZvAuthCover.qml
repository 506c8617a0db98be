import QtQuick
import QtQuick.Layouts
import Orvantis.Ui

// The cover panel of the wide signed-out screens: the cover image filling it (nothing when it
// cannot be loaded) under a violet veil darkening toward the bottom; the wordmark at the top and,
// at the bottom, the kicker, headline and sub-line (each only when given, already translated), the
// four brand dots and the chips.
Item {
    id: root

    property url image
    property string kicker
    property string title
    property string subtitle
    property var chips: []

    clip: true

    ZvAuthCoverImage {
        objectName: "authCoverImage"
        anchors.fill: parent
        image: root.image
        asynchronous: false
        visible: status === Image.Ready
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#A62A0B52" }
            GradientStop { position: 0.55; color: "#B32A0B52" }
            GradientStop { position: 1; color: "#F212082A" }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 52
        anchors.topMargin: 48
        anchors.rightMargin: 52
        anchors.bottomMargin: 44
        spacing: 0

        ZvBrandWordmark {
            objectName: "authCoverWordmark"
            size: 44
            textSize: 24
            gap: 12
        }
        Item {
            Layout.fillHeight: true
        }
        ColumnLayout {
            Layout.maximumWidth: 410
            Layout.fillWidth: true
            spacing: 0

            ZvLabel {
                objectName: "authCoverKicker"
                visible: root.kicker.length > 0
                Layout.fillWidth: true
                text: root.kicker.toUpperCase()
                textStyle: ZvText.poppins(11, "#8B9CF8", 0, 2, 600)
                wrapMode: Text.Wrap
            }
            Item {
                visible: root.kicker.length > 0
                implicitHeight: 14
            }
            ZvLabel {
                objectName: "authCoverTitle"
                visible: root.title.length > 0
                Layout.fillWidth: true
                text: root.title
                textStyle: ZvText.poppins(46, "white", 1.02, 0, 700)
                wrapMode: Text.Wrap
            }
            Item {
                visible: root.title.length > 0
                implicitHeight: 18
            }
            ZvLabel {
                objectName: "authCoverSubtitle"
                visible: root.subtitle.length > 0
                Layout.fillWidth: true
                text: root.subtitle
                textStyle: ZvText.poppins(16, Qt.rgba(1, 1, 1, 0.75), 1.5)
                wrapMode: Text.Wrap
            }
            Item {
                visible: root.subtitle.length > 0
                implicitHeight: 22
            }
        }
        Row {
            spacing: 9
            Repeater {
                model: ["#F97316", "#EC4899", "#8B5CF6", "#06B6D4"]
                delegate: Rectangle {
                    required property string modelData
                    width: 12
                    height: 12
                    radius: 6
                    color: modelData
                }
            }
        }
        Item {
            visible: chipFlow.visible
            implicitHeight: 22
        }
        Flow {
            id: chipFlow
            objectName: "authCoverChips"
            visible: root.chips && root.chips.length > 0
            Layout.fillWidth: true
            spacing: 10

            Repeater {
                model: root.chips
                delegate: Rectangle {
                    required property string modelData
                    width: chipText.implicitWidth + 36
                    height: chipText.implicitHeight + 18
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 20 / 255)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 46 / 255)

                    ZvLabel {
                        id: chipText
                        anchors.centerIn: parent
                        text: parent.modelData
                        textStyle: ZvText.poppins(13, "white", 0, 0, 500)
                    }
                }
            }
        }
        Item {
            implicitHeight: 34
        }
    }
}
