import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The documents of the page as a column of cards (phone widths): a selection box, the party with
// the status pill, the number, date and id, the total, and the row's options menu. A tap on a card
// opens the document; the box only selects. Placeholders show only while nothing has been loaded.
Column {
    id: root

    property DocumentsListPageState pageState: null
    property real fadeTime: 310
    // A function (row) → list of ZvMenuEntry, or null.
    property var menuEntries: null

    readonly property var type: pageState ? pageState.type : null
    readonly property bool firstLoad: pageState !== null && pageState.loading && pageState.rows.count === 0
    readonly property bool empty: pageState !== null && !pageState.loading && pageState.rows.count === 0

    function fade(index) {
        const i = Math.min(index === undefined ? 10 : index, 10);
        const t = Math.max(0, Math.min(1, (root.fadeTime - 15 * i) / 160));
        return 1 - Math.pow(1 - t, 3);
    }

    objectName: "documentsMobileList"
    spacing: 12

    Repeater {
        model: root.firstLoad ? 5 : 0
        delegate: ZvCard {
            objectName: "documentsMobilePlaceholder"
            width: root.width
            ZvSkeletonLines {
                width: parent.width
                lines: 3
            }
        }
    }

    ZvCard {
        objectName: "documentsMobileEmpty"
        visible: root.empty
        width: root.width
        ZvEmptyState {
            width: parent.width
            compact: true
            icon: root.type ? ZvIcons.solid(root.type.icon.codePointAt(0)) : null
            title: qsTr("Aucun document")
            action: Component {
                ZvButton {
                    label: qsTr("Créer")
                    icon: ZvIcons.solid(0xF067)
                    size: ZvButtonSize.Md
                    onClicked: { if (root.type) root.pageState.go(root.type.createPath); }
                }
            }
        }
    }

    // The cards are built only while the list is shown (the table takes the rows on wider windows).
    Repeater {
        model: root.firstLoad || !root.pageState || !root.visible ? null : root.pageState.rows
        delegate: Item {
            id: card
            required property int index
            required property var documentId
            required property string documentNumber
            required property var date
            required property real total
            required property var summary
            required property var status
            required property bool selected
            required property int fadeIndex
            readonly property string company: (summary.company || "").trim()
            readonly property string person: (summary.customerName || "").trim()
            readonly property string party: company.length > 0 ? company : person.length > 0 ? person : qsTr("Non renseigné")

            objectName: "documentCard" + index
            width: root.width
            height: frame.implicitHeight
            opacity: root.fade(fadeIndex)

            // Under the card's content: the box and the menu take their own taps, the rest opens the document.
            ZvHover {
                objectName: "cardTap"
                anchors.fill: parent
                onTapped: { if (root.type) root.pageState.go(root.type.showPath(card.documentId)); }
            }

            ZvCard {
                id: frame
                width: parent.width
                padding: 14

                Row {
                    width: parent.width
                    spacing: 12

                    ZvCheckbox {
                        objectName: "cardCheckbox"
                        anchors.verticalCenter: parent.verticalCenter
                        size: 16
                        value: card.selected
                        onToggled: (next) => root.pageState.setRowSelected(card.documentId, next === true)
                    }
                    Column {
                        width: parent.width - 16 - 32 - 24
                        spacing: 0
                        Item {
                            width: parent.width
                            height: Math.max(partyLabel.implicitHeight, pill.implicitHeight)
                            ZvLabel {
                                id: partyLabel
                                objectName: "cardParty"
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - pill.width - 8
                                text: card.party
                                textStyle: ZvText.sans(ZvTheme.textPrimary, 14, 600)
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            DocStatusPill {
                                id: pill
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                status: card.status
                            }
                        }
                        Item { width: 1; height: 4 }
                        ZvLabel {
                            objectName: "cardMeta"
                            width: parent.width
                            text: card.documentNumber + " • " + (card.date ? Ops.dateDash(card.date) : "-") + " • " + qsTr("ID: {id}").replace("{id}", card.documentId)
                            textStyle: ZvText.xs(ZvTheme.textMuted)
                            elide: Text.ElideRight
                        }
                        Item { width: 1; height: 6 }
                        Row {
                            spacing: 4
                            ZvLabel {
                                id: totalLabel
                                objectName: "cardTotal"
                                text: DocStatuses.webMoney(card.total)
                                textStyle: ZvText.sans(ZvTheme.textPrimary, 16, 700)
                            }
                            ZvLabel {
                                anchors.baseline: totalLabel.baseline
                                text: qsTr("TTC")
                                textStyle: ZvText.sans(ZvTheme.textMuted, 9)
                            }
                        }
                    }
                    ZvDropdownMenu {
                        id: cardMenu
                        anchors.verticalCenter: parent.verticalCenter
                        menuWidth: 260
                        alignRight: true
                        ZvIconButton {
                            objectName: "cardMenuButton"
                            size: 32
                            iconSize: 18
                            icon: ZvIcons.solid(0xF142)
                            tooltip: qsTr("Options")
                            // The entries are made when the menu opens, not for every card up front.
                            onClicked: {
                                cardMenu.entries = typeof root.menuEntries === "function" ? root.menuEntries(card.summary, card) : [];
                                cardMenu.open();
                            }
                        }
                    }
                }
            }
        }
    }
}
