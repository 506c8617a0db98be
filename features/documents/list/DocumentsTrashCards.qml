import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The trash view on phone widths: one card per trashed document (its number, party and deletion time) with its
// "Restaurer" button, or the card of the empty trash; placeholders only while nothing has been loaded.
Column {
    id: root

    property var page: null
    property DocumentsListPageState pageState: null
    readonly property alias trashState: trashState
    readonly property bool firstLoad: pageState !== null && pageState.loading && pageState.rows.count === 0 && pageState.trashCount === 0

    objectName: "documentsTrashCards"
    spacing: 12

    DocumentsTrashState {
        id: trashState
        pageState: root.pageState
    }

    Repeater {
        model: root.firstLoad ? 5 : 0
        delegate: ZvCard {
            objectName: "documentsTrashPlaceholder"
            width: root.width
            ZvSkeletonLines {
                width: parent.width
                lines: 3
            }
        }
    }

    ZvCard {
        objectName: "documentsTrashCardsEmpty"
        visible: !root.firstLoad && trashState.rows.count === 0
        width: root.width
        ZvEmptyState {
            width: parent.width
            compact: true
            icon: ZvIcons.regular(0xF2ED)
            title: qsTr("La corbeille est vide")
        }
    }

    Repeater {
        model: root.firstLoad ? null : trashState.rows
        delegate: ZvCard {
            id: card
            required property int index
            required property var id
            required property string number
            required property string party
            required property string deletedAt

            objectName: "trashCard" + index
            width: root.width
            padding: 14

            Item {
                width: parent.width
                height: Math.max(texts.implicitHeight, restore.implicitHeight)
                Column {
                    id: texts
                    anchors.left: parent.left
                    anchors.right: restore.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    ZvLabel {
                        objectName: "trashCardNumber"
                        width: parent.width
                        text: card.number
                        textFormat: Text.PlainText
                        textStyle: ZvText.sans(ZvTheme.textPrimary, 14, 700)
                        elide: Text.ElideRight
                    }
                    ZvLabel {
                        objectName: "trashCardParty"
                        width: parent.width
                        text: card.party
                        textFormat: Text.PlainText
                        textStyle: ZvText.sans(ZvTheme.textSecondary, 12)
                        elide: Text.ElideRight
                    }
                    ZvLabel {
                        objectName: "trashCardDeletedAt"
                        width: parent.width
                        text: qsTr("Supprimé le {deletedAt}").replace("{deletedAt}", card.deletedAt)
                        textStyle: ZvText.sans(ZvTheme.textMuted, 9)
                        elide: Text.ElideRight
                    }
                }
                ZvButton {
                    id: restore
                    objectName: "trashCardRestore"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTr("Restaurer")
                    variant: ZvButtonVariant.Outline
                    size: ZvButtonSize.Sm
                    onClicked: trashState.restore(card.id)
                }
            }
        }
    }
}
