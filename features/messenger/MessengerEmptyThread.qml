import QtQuick
import Orvantis.Ui

// The thread area with no conversation open.
Item {
    Column {
        anchors.centerIn: parent
        spacing: 0

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            radius: ZvRadius.rXl
            color: ZvTheme.accentSoft
            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.regular(0xF4AD); size: 26; color: "#6366F1" }
        }
        Item { width: 1; height: 20 }
        ZvLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Sélectionnez une conversation")
            textStyle: ZvText.base(ZvTheme.textPrimary, 700)
        }
        Item { width: 1; height: 6 }
        ZvLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Choisissez une conversation pour commencer à discuter")
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
}
