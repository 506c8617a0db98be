import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers

// Under a party form's fields: the existing parties the new record would duplicate. Amber (blue
// for a company registered on the service), with the main match, the others, and the buttons that
// apply: open the existing record, take it over (when the form sets offersUse and handles useRequested) and create
// anyway (soft matches not yet confirmed). Nothing when there is no match.
Item {
    id: root

    property DuplicateCheckController controller: null
    property string kind: "customer"
    property bool offersUse: false
    property string confirmLabel: "Créer quand même"

    signal useRequested(var match)

    readonly property var primary: controller ? controller.primary : ({})
    readonly property bool shown: primary && primary.message !== undefined
    readonly property bool info: shown && primary.severity === "info"
    readonly property bool hard: controller ? controller.blocks : false
    readonly property color ink: info ? "#FF1D4ED8" : "#FFB45309"
    readonly property bool openShown: shown && primary.path.length > 0
    readonly property bool useShown: shown && offersUse && primary.id !== null && primary.id !== undefined
    readonly property bool confirmShown: shown && !hard && !info && controller && !controller.confirmed

    objectName: "duplicateNotice"
    implicitWidth: 400
    implicitHeight: shown ? notice.height : 0
    visible: shown

    // Made only while there is a match to show.
    Loader {
        id: notice
        width: root.width
        active: root.shown
        sourceComponent: Rectangle {
            width: root.width
            height: content.implicitHeight + 24
            radius: 12
            color: root.info ? "#FFEFF6FF" : "#FFFFFBEB"
            border.color: root.info ? "#FFDBEAFE" : Qt.rgba(0xFB / 255, 0xBF / 255, 0x24 / 255, 0.6)
            border.width: 1

            ZvIcon {
                id: mark
                x: 12
                y: 14
                size: 16
                color: root.ink
                icon: root.hard ? ZvIcons.solid(0xF071) : root.info ? ZvIcons.solid(0xF05A) : ZvIcons.solid(0xF06A)
            }
            Column {
                id: content
                anchors.left: mark.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 12
                y: 12
                spacing: 4

                ZvLabel {
                    objectName: "duplicateNoticePrimary"
                    width: parent.width
                    text: root.shown ? root.primary.message : ""
                    textFormat: Text.PlainText
                    textStyle: ZvText.sm(root.ink, 600)
                    wrapMode: Text.Wrap
                }
                Repeater {
                    model: root.controller ? root.controller.otherMessages : []
                    ZvLabel {
                        required property string modelData
                        width: content.width
                        text: modelData
                        textFormat: Text.PlainText
                        textStyle: ZvText.xs(root.ink)
                        wrapMode: Text.Wrap
                    }
                }
                ZvLabel {
                    visible: root.hard
                    width: parent.width
                    text: qsTr("Impossible de créer un doublon : ouvrez la fiche existante ou modifiez le numéro de TVA.")
                    textStyle: ZvText.xs(root.ink)
                    wrapMode: Text.Wrap
                }
                ZvLabel {
                    visible: root.controller !== null && root.controller.confirmed && !root.hard
                    width: parent.width
                    text: qsTr("Création confirmée malgré la similitude.")
                    textStyle: ZvText.xs(root.ink)
                    wrapMode: Text.Wrap
                }
                Item { width: 1; height: buttons.visible ? 4 : 0 }
                Flow {
                    id: buttons
                    visible: root.openShown || root.useShown || root.confirmShown
                    width: parent.width
                    spacing: 8
                    ZvButton {
                        objectName: "duplicateNoticeOpen"
                        visible: root.openShown
                        label: "Ouvrir la fiche"
                        variant: ZvButtonVariant.Secondary
                        size: ZvButtonSize.Sm
                        icon: ZvIcons.solid(0xF08E)
                        onClicked: root.controller.go(root.primary.path)
                    }
                    ZvButton {
                        objectName: "duplicateNoticeUse"
                        visible: root.useShown
                        label: root.primary.kind === "supplier" ? "Utiliser ce fournisseur" : "Utiliser ce client"
                        size: ZvButtonSize.Sm
                        icon: ZvIcons.solid(0xF00C)
                        onClicked: root.useRequested(root.primary)
                    }
                    ZvButton {
                        objectName: "duplicateNoticeConfirm"
                        visible: root.confirmShown
                        label: root.confirmLabel
                        variant: ZvButtonVariant.Ghost
                        size: ZvButtonSize.Sm
                        icon: ZvIcons.solid(0xF067)
                        onClicked: root.controller.confirm()
                    }
                }
            }
        }
    }
}
