import QtQuick
import Orvantis.Ui

// A card that floats over a page with a call to action and a way to postpone it: a kicker line in
// capitals (passed translated) beside its icon, a close button when closable, the title and the
// message, then a small secondary button (raising primaryAction(), the plus icon unless another is
// given) and a translucent button (raising secondaryAction()); the close button raises
// closeAction(). Set positioned to place it 20 from the
// right and bottom edges of its parent. Title, message and labels are French source texts.
Item {
    id: root

    property string kicker
    property string title
    property string message
    property var icon: ZvIcons.solid(0xf19c)
    property string primaryLabel
    property var primaryIcon: null
    property string secondaryLabel
    property var secondaryIcon: null
    // The close button exists only when set.
    property bool closable: false
    property var gradient: ZvGradients.linear(["#FFE2731C", "#FFB8641E"], [], Qt.point(-1, -1), Qt.point(1, 1))
    property bool positioned: false

    signal primaryAction()
    signal secondaryAction()
    signal closeAction()

    readonly property bool hasClose: closable
    readonly property color lastGradientColor: gradient && gradient.valid ? gradient.colors[gradient.colors.length - 1] : "#FFB8641E"

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 16 + 18

    anchors.right: positioned && parent ? parent.right : undefined
    anchors.bottom: positioned && parent ? parent.bottom : undefined
    anchors.rightMargin: positioned ? 20 : 0
    anchors.bottomMargin: positioned ? 20 : 0

    ZvBoxShadow {
        objectName: "noticeShadow"
        anchors.fill: box
        anchors.margins: -extent
        radius: ZvRadius.rXl
        color: "#40000000"
        offsetY: 20
        blur: 40
    }

    ZvGradientBox {
        id: box
        objectName: "noticeBox"
        anchors.fill: parent
        radius: ZvRadius.rXl
        gradient: root.gradient
    }

    // The notice's secondary button: white at 18 % with a white 25 % border.
    component TranslucentButton: Item {
        id: button
        property string label
        property var icon: null
        readonly property bool hasIcon: ZvIcons.glyphOf(icon).valid

        signal clicked()

        implicitWidth: 28 + content.implicitWidth
        implicitHeight: 32

        Rectangle {
            anchors.fill: parent
            radius: ZvRadius.rMd
            color: Qt.rgba(1, 1, 1, 0.18)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.25)
        }
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 6
            ZvIcon {
                visible: button.hasIcon
                anchors.verticalCenter: parent.verticalCenter
                icon: button.icon
                size: 12
                color: "white"
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr(button.label)
                textStyle: ZvText.button("white", 12)
            }
        }
        ZvHover {
            objectName: "translucentTap"
            anchors.fill: parent
            onTapped: button.clicked()
        }
    }

    Column {
        id: column
        x: 18
        y: 16
        width: Math.max(0, root.width - 36)

        Item {
            width: parent.width
            height: 32

            ZvIconBox {
                objectName: "noticeIcon"
                icon: root.icon
                size: 32
                radius: 10
                iconSize: 13
                iconColor: "white"
                backgroundColor: Qt.rgba(1, 1, 1, 0.2)
            }
            ZvLabel {
                objectName: "noticeKicker"
                x: 44
                width: Math.max(0, parent.width - x - (root.hasClose ? 26 : 0))
                anchors.verticalCenter: parent.verticalCenter
                text: root.kicker.toUpperCase()
                textStyle: ZvText.upper("white", 11, 0.12, 700)
                elide: Text.ElideRight
            }
            Loader {
                objectName: "noticeCloseSlot"
                active: root.hasClose
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: ZvIconButton {
                    objectName: "noticeClose"
                    icon: "close"
                    size: 26
                    iconSize: 14
                    filled: true
                    iconColor: "white"
                    hoverIconColor: "white"
                    backgroundColor: Qt.rgba(1, 1, 1, 0.2)
                    tooltip: "Fermer"
                    onClicked: root.closeAction()
                }
            }
        }

        Item {
            width: 1
            height: 12
        }
        ZvLabel {
            objectName: "noticeTitle"
            width: parent.width
            text: qsTr(root.title)
            textStyle: ZvText.base("white", 700)
            wrapMode: Text.Wrap
        }
        Item {
            width: 1
            height: 4
        }
        ZvLabel {
            objectName: "noticeMessage"
            width: parent.width
            text: qsTr(root.message)
            textStyle: ZvText.s13(Qt.rgba(1, 1, 1, 0.92))
            wrapMode: Text.Wrap
        }
        Item {
            width: 1
            height: 16
        }
        Item {
            width: parent.width
            height: Math.max(primary.implicitHeight, secondary.implicitHeight)

            ZvButton {
                id: primary
                objectName: "noticePrimary"
                anchors.verticalCenter: parent.verticalCenter
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Sm
                label: root.primaryLabel
                icon: ZvIcons.glyphOf(root.primaryIcon).valid ? root.primaryIcon : "add"
                color: root.lastGradientColor
                onClicked: root.primaryAction()
            }
            TranslucentButton {
                id: secondary
                objectName: "noticeSecondary"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                label: root.secondaryLabel
                icon: root.secondaryIcon
                onClicked: root.secondaryAction()
            }
        }
    }
}
