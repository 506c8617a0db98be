import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The assistant's header: icon tile, title, the "Orvantis Intelligence" badge, the step
// indicator (three pills joined by two connectors) and the round close button.
Item {
    id: root

    required property OcrSession session
    property bool mobile: false
    signal closeRequested

    implicitHeight: column.implicitHeight + 32
    height: implicitHeight

    Column {
        id: column
        x: 20
        y: 16
        width: root.width - 40
        spacing: 12

        Row {
            spacing: 12
            width: parent.width - 40
            Rectangle {
                width: 40; height: 40; radius: 12
                gradient: Gradient { orientation: Gradient.Horizontal; GradientStop { position: 0; color: "#8B5CF6" } GradientStop { position: 1; color: "#4F46E5" } }
                ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xE2CA); color: "white"; size: 18 }
            }
            Column {
                spacing: 4
                width: parent.width - 52
                Text {
                    width: parent.width
                    text: qsTr("Importer des documents")
                    font.pixelSize: 18; font.weight: Font.Bold
                    color: ZvTheme.textPrimary
                    elide: Text.ElideRight
                }
                Rectangle {
                    height: 20; radius: 10; color: "#EDE9FE"
                    width: badge.implicitWidth + 16
                    Row {
                        id: badge
                        anchors.centerIn: parent
                        spacing: 4
                        ZvIcon { icon: ZvIcons.solid(0xE2CA); size: 10; color: "#7C3AED"; anchors.verticalCenter: parent.verticalCenter }
                        Text { text: qsTr("Orvantis Intelligence"); font.pixelSize: 11; color: "#6D28D9"; font.weight: Font.DemiBold }
                    }
                }
            }
        }

        ZvDemoTarget {
            targetId: "ocr.steps"
            width: Math.min(parent.width, steps.width)
            height: steps.height
            Flickable {
                anchors.fill: parent
                contentWidth: steps.width
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Row {
                    id: steps
                    objectName: "ocrSteps"
                    spacing: 8
                    Repeater {
                        model: [
                            { n: 1, label: qsTr("Type"), icon: "fa-solid fa-file-lines" },
                            { n: 2, label: qsTr("Téléverser"), icon: "fa-solid fa-cloud-arrow-up" },
                            { n: 3, label: qsTr("Vérification"), icon: "fa-solid fa-list-check" }
                        ]
                        delegate: Row {
                            required property var modelData
                            spacing: 8
                            // The connector before this pill: grey, and green to violet once the step before is passed.
                            Rectangle {
                                objectName: "ocrStepConnector" + (modelData.n - 1)
                                visible: modelData.n > 1
                                width: root.mobile ? 12 : 24; height: 2; radius: 1
                                anchors.verticalCenter: parent.verticalCenter
                                color: "#E5E7EB"
                                ZvGradientBox {
                                    anchors.fill: parent
                                    radius: 1
                                    gradient: ZvGradients.horizontal(["#4ADE80", "#8B5CF6"])
                                    opacity: root.session.step > modelData.n - 1 ? 1 : 0
                                    visible: opacity > 0
                                    Behavior on opacity { NumberAnimation { duration: 300 } }
                                }
                            }
                            Rectangle {
                                readonly property bool current: modelData.n === root.session.step
                                readonly property bool done: modelData.n < root.session.step
                                objectName: "ocrStepPill" + modelData.n
                                height: 30; radius: 15
                                width: pill.implicitWidth + 24
                                color: done ? "#DCFCE7" : "#F3F4F6"
                                Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 300 } }
                                // The current step's violet gradient, faded in over the pill's own colour.
                                ZvGradientBox {
                                    objectName: "ocrStepPillGradient"
                                    anchors.fill: parent
                                    radius: parent.radius
                                    gradient: ZvGradients.horizontal(["#8B5CF6", "#4F46E5"])
                                    opacity: parent.current ? 1 : 0
                                    visible: opacity > 0
                                    Behavior on opacity { NumberAnimation { duration: 300 } }
                                }
                                Row {
                                    id: pill
                                    anchors.centerIn: parent
                                    spacing: 6
                                    ZvIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        icon: parent.parent.done ? "fa-solid fa-check" : modelData.icon
                                        size: 12
                                        color: parent.parent.current ? "white" : parent.parent.done ? "#15803D" : "#6B7280"
                                    }
                                    Text {
                                        visible: !root.mobile || parent.parent.current
                                        text: modelData.label
                                        font.pixelSize: 13; font.weight: Font.DemiBold
                                        color: parent.parent.current ? "white" : parent.parent.done ? "#15803D" : "#6B7280"
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "ocrClose"
        x: root.width - 52; y: 14
        width: 36; height: 36; radius: 18
        color: closeHover.hovered ? ZvTheme.hoverStrong : ZvTheme.hover
        ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF00D); size: 16; color: ZvTheme.textSecondary }
        ZvHover { id: closeHover; anchors.fill: parent; onTapped: root.closeRequested() }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.divider }
}
