import QtQuick
import Orvantis.Ui

// A money cell of a period's documents: a small placeholder until the document's amounts arrive, then the amount,
// muted, or in the main colour and medium weight when strong; "—" when they could not be read.
Item {
    id: root

    property bool ready: false
    property bool notRead: false
    property real amount: 0
    property bool strong: false

    implicitWidth: ready || notRead ? text.implicitWidth : 64
    implicitHeight: 20
    ZvSkeleton { visible: !root.ready && !root.notRead; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 64; height: 12; radius: 6 }
    ZvLabel {
        id: text
        visible: root.ready || root.notRead
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.ready ? Ops.money(root.amount) : "—"
        textStyle: root.strong ? ZvText.sm(ZvTheme.textPrimary, Font.Medium) : ZvText.sm(ZvTheme.textMuted)
    }
}
