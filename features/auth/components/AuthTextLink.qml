import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// A text link in white on the sign-in background: brighter under the pointer, emits clicked() on
// a tap and, when it has the keyboard focus, on Enter or Space. Not enabled, it does nothing.
Item {
    id: root

    property string text
    signal clicked()
    property real fontSize: 14
    property int fontWeight: Font.Normal
    property real linkOpacity: 1
    property bool underline: false
    // Where the text breaks when the link is given a width.
    property int wrapMode: Text.NoWrap
    property int horizontalAlignment: Text.AlignLeft

    readonly property bool hovered: hover.hovered
    readonly property real shownOpacity: hover.hovered ? (linkOpacity >= 1 ? 0.8 : 1) : linkOpacity

    function activate() {
        if (root.enabled)
            root.clicked();
    }

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    activeFocusOnTab: root.enabled
    Accessible.role: Accessible.Link
    Accessible.name: text

    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()

    ZvLabel {
        id: label
        objectName: "authTextLinkLabel"
        width: root.width > 0 ? root.width : implicitWidth
        text: root.text
        wrapMode: root.wrapMode
        horizontalAlignment: root.horizontalAlignment
        textStyle: ZvText.poppins(root.fontSize, Qt.rgba(1, 1, 1, root.shownOpacity), 0, 0, root.fontWeight)
        font.underline: root.underline
    }

    ZvAuthFocusRing {
        shown: root.activeFocus
        targetRadius: 4
    }

    ZvHover {
        id: hover
        objectName: "authTextLinkHover"
        anchors.fill: parent
        onTapped: root.activate()
    }
}
