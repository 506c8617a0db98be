import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// The title and subtitle at the top of a sign-in card, left-aligned, with room below.
Column {
    id: root

    property string title
    property string subtitle
    property real bottomSpacing: 24

    spacing: 4
    bottomPadding: bottomSpacing

    ZvLabel {
        objectName: "authCardTitle"
        width: root.width
        text: root.title
        wrapMode: Text.Wrap
        textStyle: ZvText.poppins(24, "#FFFFFFFF", 1.3, 0, Font.Bold)
    }
    ZvLabel {
        objectName: "authCardSubtitle"
        width: root.width
        visible: text.length > 0
        text: root.subtitle
        wrapMode: Text.Wrap
        textStyle: ZvText.poppins(14, Qt.rgba(1, 1, 1, 0.6), 1.5)
    }
}
