import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// The heading above the sign-in card in place of the wordmark: a small wordmark, the title and an
// optional subtitle, centred.
Column {
    id: root

    property string title
    property string subtitle

    topPadding: 24
    bottomPadding: 40

    ZvBrandWordmark {
        objectName: "authOutsideWordmark"
        anchors.horizontalCenter: parent.horizontalCenter
        size: 32
        textSize: 18
        gap: 10
    }
    Item {
        width: 1
        height: 12
    }
    ZvLabel {
        objectName: "authOutsideTitle"
        width: root.width
        text: root.title
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        textStyle: ZvText.poppins(24, "#FFFFFFFF", 0, 0, Font.DemiBold)
    }
    Item {
        width: 1
        height: 8
        visible: root.subtitle.length > 0
    }
    ZvLabel {
        objectName: "authOutsideSubtitle"
        width: root.width
        visible: root.subtitle.length > 0
        text: root.subtitle
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        textStyle: ZvText.poppins(14, Qt.rgba(1, 1, 1, 0.7))
    }
}
