import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The reading assistant's gradient button: violet by default (green for the import), a darker gradient while hovered,
// and while hovered and not pressed it rises by 2 px. An enabled button casts its shadows (the soft violet pair by
// default, deeper while raised); a disabled one (no action, or busy: a spinner then replaces the leading icon) casts
// none and dims its content. Every change eases out over 300 ms.
Item {
    id: root

    property string label
    property var icon: null
    property var trailingIcon: null
    property bool actionEnabled: true
    property bool busy: false
    property bool large: false
    property bool fullWidth: false
    property var colors: ["#8B5CF6", "#4F46E5"]
    property var hoverColors: ["#7C3AED", "#4338CA"]
    // The shadows cast while enabled ({color, offsetX, offsetY, blur}, the first on top); the violet pair when empty.
    property var shadows: []

    signal clicked()

    readonly property bool hovered: hover.hovered
    readonly property bool pressed: hover.pressed
    readonly property bool raised: enabled && hovered && !pressed
    readonly property var castShadows: shadows.length > 0 ? shadows : OcrLooks.violetShadow(raised ? 0.7 : 0.5)
    readonly property real fontSize: large ? 15 : 13
    readonly property real paddingX: large ? 20 : 16
    // The icons beside the label, each with its gap.
    readonly property real sideWidth: (busy || ZvIcons.glyphOf(icon).valid ? fontSize + 8 : 0) + (ZvIcons.glyphOf(trailingIcon).valid ? fontSize + 8 : 0)

    implicitWidth: sideWidth + label.implicitWidth + 2 * paddingX
    implicitHeight: large ? 46 : 38
    width: fullWidth && parent ? parent.width : implicitWidth
    enabled: actionEnabled && !busy

    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.onPressAction: if (root.enabled) root.clicked()

    Item {
        id: face
        objectName: "ocrButtonFace"
        width: root.width
        height: root.height
        y: root.raised ? -2 : 0
        Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

        Repeater {
            model: root.castShadows.length
            ZvBoxShadow {
                required property int index
                readonly property var look: root.castShadows[root.castShadows.length - 1 - index] || ({})
                objectName: "ocrButtonShadow"
                anchors.fill: parent
                anchors.margins: -extent
                radius: 12
                color: root.enabled && look.color !== undefined ? look.color : "transparent"
                offsetX: look.offsetX || 0
                offsetY: look.offsetY || 0
                blur: look.blur || 0
                Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 300; easing.type: Easing.OutCubic } }
            }
        }

        ZvGradientBox {
            objectName: "ocrButtonGradient"
            anchors.fill: parent
            radius: 12
            gradient: ZvGradients.horizontal(root.colors)
        }
        ZvGradientBox {
            objectName: "ocrButtonHoverGradient"
            anchors.fill: parent
            radius: 12
            gradient: ZvGradients.horizontal(root.hoverColors)
            opacity: root.enabled && root.hovered ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        }

        Row {
            id: content
            objectName: "ocrButtonContent"
            anchors.centerIn: parent
            spacing: 8
            opacity: root.enabled ? 1 : 0.5
            Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

            Loader {
                active: root.busy
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: ZvButtonSpinner {
                    width: root.fontSize
                    height: root.fontSize
                    color: "white"
                }
            }
            ZvIcon {
                visible: !root.busy && glyph.valid
                anchors.verticalCenter: parent.verticalCenter
                icon: root.icon
                size: root.fontSize
                color: "white"
            }
            ZvLabel {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                // One line that shrinks with an ellipsis when the button is narrower than its content.
                width: Math.max(0, Math.min(implicitWidth, root.width - 2 * root.paddingX - root.sideWidth))
                text: root.label
                textStyle: ZvText.button("white", root.fontSize)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            ZvIcon {
                visible: glyph.valid
                anchors.verticalCenter: parent.verticalCenter
                icon: root.trailingIcon
                size: root.fontSize
                color: "white"
            }
        }
    }

    ZvHover {
        id: hover
        objectName: "ocrButtonHover"
        anchors.fill: parent
        active: root.enabled
        focusRadius: 12
        onTapped: root.clicked()
    }
}
