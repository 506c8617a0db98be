import QtQuick
import Orvantis.Ui

// An inline notice inside a page: a title, an optional message, icon and action, and a close
// button when closable, in one of the banner variants (ZvBannerVariant: Info,
// Success, Warning, Danger, Indigo), soft or solid (the variant's gradient with white text). Below
// 768 px of window width the action moves under the text. The close button raises closeAction();
// the banner does not hide itself. Title and message are French source texts, translated when drawn.
Item {
    id: root

    property string title
    property string message
    property var icon: null
    property int variant: ZvBannerVariant.Info
    property Component action: null
    // The close button exists only when set.
    property bool closable: false
    property real horizontalPadding: 18
    property real verticalPadding: 12
    property bool solid: false

    signal closeAction()

    property bool _built: false
    // In a dialog, a danger banner that comes up once built (a refused send's message, above the dialog's buttons that
    // stay below its body) is brought into view in the views that scroll it.
    function _inDialog() {
        for (let p = parent; p; p = p.parent) {
            if (p.overlayRequest)
                return true;
        }
        return false;
    }
    onVisibleChanged: {
        if (!_built || !visible || variant !== ZvBannerVariant.Danger || !_inDialog())
            return;
        if (parent && typeof parent.forceLayout === "function")
            parent.forceLayout();
        ZvFocusFollower.bringIntoView(root);
    }
    Component.onCompleted: _built = true

    readonly property zvBannerColors colors: ZvBannerStyle.colors(variant, ZvTheme.isDark)
    readonly property color titleColor: solid ? "white" : colors.title
    readonly property color messageColor: solid ? Qt.rgba(1, 1, 1, 0.9) : colors.message
    readonly property bool hasIcon: ZvIcons.glyphOf(icon).valid
    readonly property bool hasAction: action !== null
    readonly property bool hasClose: closable
    readonly property bool mobile: ZvBreakpoint.isMobile(Window.width > 0 ? Window.width : width)

    implicitWidth: 2 * horizontalPadding + (mobile ? mobileRow.implicitWidth : wideRow.implicitWidth)
    implicitHeight: 2 * verticalPadding + (mobile ? mobileColumn.implicitHeight : wideRow.implicitHeight)

    Rectangle {
        objectName: "bannerBox"
        visible: !root.solid
        anchors.fill: parent
        radius: ZvRadius.rXl
        color: root.colors.background
        border.width: 1
        border.color: root.colors.border
    }

    ZvGradientBox {
        objectName: "bannerGradient"
        visible: root.solid
        anchors.fill: parent
        radius: ZvRadius.rXl
        gradient: ZvGradients.linear([root.colors.gradientStart, root.colors.gradientEnd], [],
                                     root.colors.gradientDiagonal ? Qt.point(-1, -1) : Qt.point(-1, 0),
                                     root.colors.gradientDiagonal ? Qt.point(1, 1) : Qt.point(1, 0))
    }

    component BannerIcon: ZvIconBox {
        icon: root.icon
        circle: !root.solid
        size: root.solid ? 32 : 36
        radius: 10
        iconSize: 14
        iconColor: root.solid ? "white" : root.colors.icon
        backgroundColor: root.solid ? Qt.rgba(1, 1, 1, 0.15) : root.colors.iconBackground
    }

    component BannerText: Column {
        spacing: 2
        ZvLabel {
            objectName: "bannerTitle"
            width: parent.width
            text: qsTr(root.title)
            textStyle: ZvText.sm(root.titleColor, 700)
            wrapMode: Text.Wrap
        }
        ZvLabel {
            objectName: "bannerMessage"
            visible: root.message.length > 0
            width: parent.width
            text: root.message.length > 0 ? qsTr(root.message) : ""
            textStyle: ZvText.s13(root.messageColor)
            wrapMode: Text.Wrap
        }
    }

    component BannerClose: ZvIconButton {
        objectName: "bannerClose"
        icon: "close"
        size: 30
        tooltip: "Fermer"
        iconColor: root.titleColor
        hoverIconColor: root.titleColor
        onClicked: root.closeAction()
    }

    // Mobile: the icon, the text and the close button aligned to the top; the action below.
    Column {
        id: mobileColumn
        objectName: "bannerMobile"
        visible: root.mobile
        x: root.horizontalPadding
        y: root.verticalPadding
        width: Math.max(0, root.width - 2 * root.horizontalPadding)
        spacing: 12

        Item {
            id: mobileRow
            width: parent.width
            implicitWidth: (root.hasIcon ? 36 + 12 : 0) + mobileText.implicitWidth + (root.hasClose ? 30 : 0)
            height: Math.max(root.hasIcon ? mobileIcon.height : 0, mobileText.implicitHeight, root.hasClose ? 30 : 0)

            BannerIcon {
                id: mobileIcon
                objectName: "bannerIcon"
                visible: root.mobile && root.hasIcon
            }
            BannerText {
                id: mobileText
                x: root.hasIcon ? mobileIcon.width + 12 : 0
                width: Math.max(0, parent.width - x - (root.hasClose ? 30 : 0))
            }
            Loader {
                active: root.mobile && root.hasClose
                anchors.right: parent.right
                sourceComponent: BannerClose {}
            }
        }

        Loader {
            objectName: "bannerActionMobile"
            active: root.mobile && root.hasAction
            visible: active
            sourceComponent: root.action
        }
    }

    // Wider windows: one row centred vertically, the action at the right before the close button.
    Item {
        id: wideRow
        objectName: "bannerWide"
        visible: !root.mobile
        x: root.horizontalPadding
        y: root.verticalPadding
        width: Math.max(0, root.width - 2 * root.horizontalPadding)
        height: implicitHeight
        readonly property real iconPart: root.hasIcon ? wideIcon.width + 14 : 0
        readonly property real actionPart: root.hasAction && wideAction.item ? 16 + wideAction.item.width : 0
        readonly property real closePart: root.hasClose ? 6 + 30 : 0
        implicitWidth: iconPart + wideText.implicitWidth + actionPart + closePart
        implicitHeight: Math.max(root.hasIcon ? wideIcon.height : 0, wideText.implicitHeight,
                                 wideAction.item ? wideAction.item.height : 0, root.hasClose ? 30 : 0)

        BannerIcon {
            id: wideIcon
            objectName: "bannerIcon"
            visible: !root.mobile && root.hasIcon
            anchors.verticalCenter: parent.verticalCenter
        }
        BannerText {
            id: wideText
            x: wideRow.iconPart
            width: Math.max(0, parent.width - wideRow.iconPart - wideRow.actionPart - wideRow.closePart)
            anchors.verticalCenter: parent.verticalCenter
        }
        Loader {
            id: wideAction
            objectName: "bannerActionWide"
            active: !root.mobile && root.hasAction
            x: parent.width - wideRow.closePart - (item ? item.width : 0)
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.action
        }
        Loader {
            active: !root.mobile && root.hasClose
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: BannerClose {}
        }
    }
}
