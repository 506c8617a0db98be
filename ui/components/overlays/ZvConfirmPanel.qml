import QtQuick
import Orvantis.Ui

// The yes/no dialog: a medium panel (corner radius 16, no title bar, no close button) with the
// type's icon disc, the title and the message, above a footer with the cancel and confirm buttons.
ZvModalPanel {
    id: confirm

    property ZvConfirmRequest request: null
    readonly property var look: request ? request.style : ZvOverlays.confirmStyle(ZvConfirmType.Info)

    objectName: "confirmPanel"
    size: ZvModalSize.Md
    radius: 16
    showClose: false
    paddingLeft: 0
    paddingTop: 0
    paddingRight: 0
    paddingBottom: 0
    scrollable: true
    maxHeightFactor: 0.85

    body: Component {
        Item {
            implicitHeight: Math.max(40, texts.height) + 24 + 20

            ZvIconBox {
                objectName: "confirmIcon"
                x: 24
                y: 24
                size: 40
                iconSize: 18
                circle: true
                icon: confirm.request ? confirm.request.icon : null
                iconColor: confirm.look.iconColor
                backgroundColor: confirm.look.tint
            }
            Column {
                id: texts
                x: 24 + 40 + 16
                y: 24
                width: parent.width - x - 24
                spacing: 6
                ZvLabel {
                    objectName: "confirmTitle"
                    width: parent.width
                    text: confirm.request ? ZvTr.fill(qsTr(confirm.request.title), confirm.request.textValues) : ""
                    textStyle: ZvText.lg(ZvTheme.textPrimary)
                    wrapMode: Text.Wrap
                }
                ZvLabel {
                    objectName: "confirmMessage"
                    width: parent.width
                    text: confirm.request ? ZvTr.fill(qsTr(confirm.request.message), confirm.request.textValues) : ""
                    textStyle: ZvText.sm(ZvTheme.textMuted)
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    footer: Component {
        Item {
            implicitHeight: buttons.height + 24
            clip: true

            // Square at the top, rounded like the panel at the bottom.
            Rectangle {
                y: -confirm.radius
                width: parent.width
                height: parent.height + confirm.radius
                radius: confirm.radius
                color: ZvTheme.surfaceAlt
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 24
                y: 12
                spacing: 8
                ZvButton {
                    objectName: "confirmCancel"
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Md
                    label: confirm.request ? ZvTr.fill(qsTr(confirm.request.cancelLabel), confirm.request.textValues) : ""
                    onClicked: {
                        confirm.request.close(false);
                    }
                }
                ZvButton {
                    objectName: "confirmAccept"
                    variant: confirm.look.dangerButton ? ZvButtonVariant.Danger : ZvButtonVariant.Primary
                    size: ZvButtonSize.Md
                    color: confirm.look.accent
                    label: confirm.request ? ZvTr.fill(qsTr(confirm.request.confirmLabel), confirm.request.textValues) : ""
                    onClicked: {
                        confirm.request.close(true);
                    }
                }
            }
        }
    }
}
