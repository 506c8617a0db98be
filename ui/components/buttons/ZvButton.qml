import QtQuick
import QtQuick.Layouts
import Orvantis.Ui

// The kit's text button: eight variants (ZvButtonVariant), three sizes (ZvButtonSize), leading and
// trailing icons, loading, full width and pill shapes, tooltip and colour overrides.
// A tap, Space or Enter while it has the focus (or the accessibility press) emits clicked(). While loading or when not enabled it is
// disabled: it ignores taps, drops its shadow and dims its content. The label and the tooltip are French source texts,
// translated when drawn.
Item {
    id: root

    property string label
    property int variant: ZvButtonVariant.Primary
    property int size: ZvButtonSize.Md
    property var icon: null
    property var trailingIcon: null
    property bool loading: false
    property bool fullWidth: false
    property bool pill: false
    property string tooltip
    // The button colour of the primary, outline and link variants; none when not set.
    property color color
    // The background of the gradient variant (a zvGradient); left to right indigo when not set.
    property var gradient: null
    // A button whose click sends (a create, a vote, a link, a registration, a payment) binds this to its state's flag
    // for that send: inert with its spinner while it runs, and the second press of a double-click whose first press
    // started it is no new click, also when the answer came in between.
    property bool sending: false
    property bool sentByLastTap: false

    signal clicked()

    readonly property bool disabled: loading || sending || !enabled
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: hover.pressed
    readonly property zvButtonMetrics metrics: ZvButtons.metrics(size, variant)
    readonly property zvButtonStyle look: ZvButtons.style(variant, hover.hovered, hover.pressed, disabled, color, gradient ? gradient : ZvGradients.linear([]),
                                                           ZvTheme.isDark)
    // How far the gradient is darkened, animated toward the look's amount.
    property real darkening: ZvButtons.gradientDarkening(hover.hovered, hover.pressed)
    Behavior on darkening { NumberAnimation { duration: 150 } }

    // The icons and gaps beside the label.
    readonly property real sideWidth: ((loading || sending || ZvIcons.glyphOf(icon).valid) ? metrics.iconSize + 8 : 0)
                                      + (ZvIcons.glyphOf(trailingIcon).valid ? 6 + metrics.iconSize : 0)

    implicitWidth: sideWidth + label.implicitWidth + 2 * metrics.paddingX
    implicitHeight: metrics.height
    width: fullWidth && parent ? parent.width : implicitWidth
    Layout.fillWidth: fullWidth

    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.onPressAction: if (!root.disabled) root.clicked()

    ZvBoxShadow {
        id: shadow
        objectName: "zvButtonShadow"
        anchors.fill: box
        anchors.margins: -extent
        visible: color.a > 0
        radius: box.radius
        color: root.look.shadow.visible ? root.look.shadow.color : "transparent"
        offsetX: root.look.shadow.offsetX
        offsetY: root.look.shadow.offsetY
        blur: root.look.shadow.blur
        spread: root.look.shadow.spread
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Behavior on offsetY { NumberAnimation { duration: 150 } }
        Behavior on blur { NumberAnimation { duration: 150 } }
    }

    Rectangle {
        id: box
        objectName: "zvButtonBox"
        anchors.fill: parent
        radius: ZvButtons.radius(root.pill)
        color: root.look.hasGradient ? "transparent" : root.look.background
        border.width: root.look.hasBorder ? 1 : 0
        border.color: root.look.hasBorder ? root.look.border : "transparent"
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

        // Made only for the gradient variant.
        Loader {
            anchors.fill: parent
            active: root.look.hasGradient
            sourceComponent: ZvGradientBox {
                objectName: "zvButtonGradient"
                radius: box.radius
                gradient: ZvGradients.darkened(ZvButtons.gradientOf(root.gradient ? root.gradient : ZvGradients.linear([])), root.darkening)
            }
        }
    }

    Row {
        id: content
        objectName: "zvButtonContent"
        anchors.centerIn: parent
        spacing: 0
        opacity: root.disabled ? 0.6 : 1
        Behavior on opacity { NumberAnimation { duration: 150 } }

        // The spinner and the trailing icon are made only for a button that shows them.
        Loader {
            objectName: "zvButtonSpinner"
            active: root.loading || root.sending
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: ZvButtonSpinner {
                width: root.metrics.iconSize
                height: root.metrics.iconSize
                color: label.color
            }
        }
        ZvIcon {
            objectName: "zvButtonIcon"
            visible: !root.loading && !root.sending && glyph.valid
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: root.metrics.iconSize
            color: label.color
        }
        Item {
            visible: root.loading || root.sending || ZvIcons.glyphOf(root.icon).valid
            width: 8
            height: 1
        }
        ZvLabel {
            id: label
            objectName: "zvButtonLabel"
            anchors.verticalCenter: parent.verticalCenter
            // One line that shrinks with an ellipsis when the button is narrower than its content.
            width: Math.max(0, Math.min(implicitWidth, root.width - 2 * root.metrics.paddingX - root.sideWidth))
            text: qsTr(root.label)
            textStyle: ZvText.button(root.look.foreground, root.metrics.fontSize)
            color: root.look.foreground
            font.underline: root.variant === ZvButtonVariant.Link && hover.hovered
            elide: Text.ElideRight
            maximumLineCount: 1
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        }
        Item {
            visible: trailing.visible
            width: 6
            height: 1
        }
        Loader {
            id: trailing
            objectName: "zvButtonTrailingIcon"
            active: ZvIcons.glyphOf(root.trailingIcon).valid
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: ZvIcon {
                icon: root.trailingIcon
                size: root.metrics.iconSize
                color: label.color
            }
        }
    }

    ZvHover {
        id: hover
        objectName: "zvButtonHover"
        anchors.fill: parent
        active: !root.disabled
        focusRadius: box.radius
        onTapped: {
            if (hover.doublePress && root.sentByLastTap)
                return;
            root.clicked();
            root.sentByLastTap = root.sending;
        }
    }

    ZvTooltip {
        text: root.tooltip.length > 0 ? qsTr(root.tooltip) : ""
    }
}
