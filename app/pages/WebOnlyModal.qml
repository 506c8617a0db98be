import QtQuick
import Orvantis.App
import Orvantis.Ui

// The body of the modal that says an action exists only on the web: the dashed box with the icon,
// "Disponible sur le web" and the message, then "Fermer" and "Ouvrir sur le web" (which opens the
// web front end at the path and leaves the modal open). Opened by open(title, message, path, icon),
// optionally with a panel shown below the box (its `closeRequested` signal closes the modal).
Column {
    id: root

    property string message
    property string path
    property var icon: ZvIcons.solid(0xF0EE)
    property Component below: null

    function open(title, message, path, icon, below) {
        return ZvOverlays.modal(Qt.resolvedUrl("WebOnlyModal.qml"), {
            "title": title,
            "size": ZvModalSize.Md,
            "properties": { "message": message, "path": path, "icon": icon === undefined ? ZvIcons.solid(0xF0EE) : icon,
                            "below": below === undefined ? null : below }
        });
    }

    function close() { ZvOverlay.dismiss(); }

    objectName: "webOnlyModal"
    spacing: 20

    Rectangle {
        width: root.width
        height: inner.implicitHeight + 40
        radius: 14
        color: "transparent"
        border.width: 2
        border.color: ZvTheme.borderStrong
        Column {
            id: inner
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 8
            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: root.icon; size: 36; color: ZvTheme.textFaint }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Disponible sur le web"); textStyle: ZvText.base(ZvTheme.textPrimary, 600) }
            ZvLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr(root.message)
                textStyle: ZvText.sm(ZvTheme.textMuted)
            }
        }
    }
    Loader {
        id: belowLoader
        active: root.below !== null
        visible: active
        width: root.width
        sourceComponent: root.below
    }
    Connections {
        target: belowLoader.item
        ignoreUnknownSignals: true
        function onCloseRequested() { root.close(); }
    }
    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton {
            objectName: "webOnlyClose"
            label: qsTr("Fermer")
            variant: ZvButtonVariant.Secondary
            onClicked: ZvOverlay.dismiss()
        }
        ZvButton {
            objectName: "webOnlyOpen"
            label: qsTr("Ouvrir sur le web")
            icon: ZvIcons.solid(0xF35D)
            color: "#3A0F65"
            onClicked: { const url = Ops.absUrl(root.path); if (url) Ops.openUrl(url); }
        }
    }
}
