import QtQuick
import Orvantis.Ui

// The button of the signed-out screens, 48 high: a violet-to-indigo gradient with a soft indigo
// shadow, or (secondary) a glass look. It is active when enabled and not loading; only then does
// a tap (or Enter / Space with the focus) emit clicked(). While loading it shows only a
// spinner. Inactive, the whole button is at 0.7 opacity. The label is a French source text.
Item {
    id: root

    property string label
    property bool loading: false
    property var icon: null
    property bool secondary: false

    readonly property bool active: enabled && !loading

    signal clicked()

    function activate() {
        if (root.active)
            root.clicked();
    }

    implicitWidth: content.implicitWidth + 48
    implicitHeight: 48
    opacity: active ? 1 : 0.7
    Behavior on opacity { NumberAnimation { duration: 150 } }
    // Kept in the chain while it has the focus: Qt Quick refuses (and warns) to take out the item that has it.
    activeFocusOnTab: active || activeFocus

    Accessible.role: Accessible.Button
    Accessible.name: qsTr(root.label)
    Accessible.onPressAction: root.activate()
    Keys.onReturnPressed: root.activate()
    Keys.onEnterPressed: root.activate()
    Keys.onSpacePressed: root.activate()

    ZvBoxShadow {
        objectName: "authButtonShadow"
        anchors.fill: parent
        anchors.margins: -extent
        visible: !root.secondary
        radius: ZvRadius.rBase
        color: "#4D6366F1"
        offsetY: 8
        blur: 20
    }
    ZvGradientBox {
        objectName: "authButtonGradient"
        anchors.fill: parent
        visible: !root.secondary
        radius: ZvRadius.rBase
        gradient: ZvGradients.horizontal(["#7C3AED", "#6366F1"])
    }
    Rectangle {
        objectName: "authButtonGlass"
        anchors.fill: parent
        visible: root.secondary
        radius: ZvRadius.rBase
        color: Qt.rgba(1, 1, 1, 0.08)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.15)
    }
    ZvAuthFocusRing { shown: root.activeFocus }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 0

        ZvButtonSpinner {
            objectName: "authButtonSpinner"
            visible: root.loading
            width: 18
            height: 18
            strokeWidth: 2
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
        ZvIcon {
            objectName: "authButtonIcon"
            visible: !root.loading && glyph.valid
            icon: root.icon
            size: 16
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            visible: !root.loading && ZvIcons.glyphOf(root.icon).valid
            width: 10
            height: 1
        }
        ZvLabel {
            objectName: "authButtonLabel"
            visible: !root.loading
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, root.width - 32))
            text: qsTr(root.label)
            textStyle: ZvText.poppins(15, "white", 0, 0, 500)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    ZvHover {
        objectName: "authButtonHover"
        anchors.fill: parent
        active: root.active
        onTapped: root.clicked()
    }
}
