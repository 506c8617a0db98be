import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// One centred footer line: a question and a link after it, 6 apart. When both do not fit on one
// line the link goes under the question, both still centred.
Item {
    id: root

    property string prefix
    property string linkText
    signal clicked()

    readonly property bool fitsOnOneLine: prefixLabel.implicitWidth + 6 + link.implicitWidth <= width

    implicitWidth: prefixLabel.implicitWidth + 6 + link.implicitWidth
    implicitHeight: fitsOnOneLine ? Math.max(prefixLabel.height, link.height) : prefixLabel.height + link.height

    ZvLabel {
        id: prefixLabel
        objectName: "authFooterPrefix"
        width: root.fitsOnOneLine ? implicitWidth : root.width
        x: root.fitsOnOneLine ? (root.width - root.implicitWidth) / 2 : 0
        text: root.prefix
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        textStyle: ZvText.poppins(14, Qt.rgba(1, 1, 1, 0.7))
    }
    AuthTextLink {
        id: link
        objectName: "authFooterLink"
        x: root.fitsOnOneLine ? prefixLabel.x + prefixLabel.width + 6 : Math.max(0, (root.width - width) / 2)
        y: root.fitsOnOneLine ? (prefixLabel.height - height) / 2 : prefixLabel.height
        width: Math.min(implicitWidth, root.width)
        text: root.linkText
        fontSize: 14
        fontWeight: Font.Medium
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        onClicked: root.clicked()
    }
}
