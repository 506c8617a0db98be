import QtQuick
import Orvantis.Ui

// One toast: icon, optional bold title above the message, and a close icon, on the type's colour.
// A tap on the close icon dismisses it; a tap elsewhere runs its action, then dismisses it.
Item {
    id: card

    required property int toastId
    required property string message
    required property string title
    required property int type
    required property var icon
    required property bool hasAction
    // The room the stack leaves for the card.
    property real availableWidth: 380

    readonly property var look: ZvToasts.style(type)
    readonly property var titleStyle: ZvText.sm(look.foreground, 700)
    readonly property var messageStyle: ZvText.sm(look.foreground, 500)
    readonly property string shownTitle: title.length > 0 ? qsTr(title) : ""
    readonly property string shownMessage: qsTr(message)
    // Insets 18 + 14, icon 18, gaps 12 and 10, close icon 16.
    readonly property real chrome: 18 + 14 + 18 + 12 + 10 + 16
    readonly property real naturalWidth: chrome + Math.max(titleMetrics.advanceWidth, messageMetrics.advanceWidth) + 1
    property real entrance: 0

    objectName: "toastCard"
    width: Math.min(availableWidth, Math.max(220, Math.min(380, naturalWidth)))
    height: Math.max(18, texts.height, 16) + 16 + 16

    TextMetrics {
        id: titleMetrics
        text: card.shownTitle
        font.family: card.titleStyle.family
        font.pixelSize: card.titleStyle.size
        font.weight: card.titleStyle.weight
    }
    TextMetrics {
        id: messageMetrics
        text: card.shownMessage
        font.family: card.messageStyle.family
        font.pixelSize: card.messageStyle.size
        font.weight: card.messageStyle.weight
    }

    NumberAnimation on entrance {
        from: 0
        to: 1
        duration: 300
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.215, 0.61, 0.355, 1.0, 1.0, 1.0]
    }

    Item {
        id: body
        width: card.width
        height: card.height
        opacity: card.entrance
        transform: Translate {
            x: (1 - card.entrance) * 0.3 * card.width
        }

        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            color: "#1A000000"
            offsetY: 20
            blur: 25
            spread: -5
            radius: 20
        }
        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            color: "#1A000000"
            offsetY: 8
            blur: 10
            spread: -6
            radius: 20
        }
        Rectangle {
            objectName: "toastBox"
            anchors.fill: parent
            radius: 20
            color: card.look.background
            border.width: card.look.bordered ? 1 : 0
            border.color: card.look.bordered ? card.look.borderColor : "transparent"
        }

        MouseArea {
            objectName: "toastTapArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: ZvToasts.tap(card.toastId)
        }

        ZvIcon {
            objectName: "toastIcon"
            x: 18
            y: 16
            icon: card.icon !== undefined && card.icon !== null && card.icon !== "" ? card.icon : card.look.icon
            size: 18
            color: card.look.foreground
        }

        Column {
            id: texts
            x: 18 + 18 + 12
            y: 16
            width: card.width - card.chrome
            ZvLabel {
                objectName: "toastTitle"
                width: parent.width
                visible: card.shownTitle.length > 0
                text: card.shownTitle
                textStyle: card.titleStyle
                wrapMode: Text.Wrap
            }
            ZvLabel {
                objectName: "toastMessage"
                width: parent.width
                text: card.shownMessage
                textStyle: card.messageStyle
                wrapMode: Text.Wrap
            }
        }

        ZvIcon {
            id: closeIcon
            x: card.width - 14 - 16
            y: 16
            icon: "close"
            size: 16
            color: card.look.foreground
            opacity: 0.8
        }
        MouseArea {
            objectName: "toastClose"
            anchors.centerIn: closeIcon
            width: 24
            height: 24
            cursorShape: Qt.PointingHandCursor
            onClicked: ZvToasts.dismiss(card.toastId)
        }
    }
}
