import QtQuick
import Orvantis.App
import Orvantis.Ui

// The rows of the current page as cards (phone widths): counterparty and amount, number, then the date, status and the
// first action controls. A tap on a card opens its details.
Column {
    id: root

    property var pageState: null
    property real fadeTime: 310
    readonly property bool inbox: pageState ? pageState.isInbox : true

    function fade(index) {
        const i = Math.min(index === undefined ? 10 : index, 10);
        const t = Math.max(0, Math.min(1, (root.fadeTime - 15 * i) / 160));
        return 1 - Math.pow(1 - t, 3);
    }

    objectName: "peppolMobileList"
    spacing: 12

    PeppolBoxCells { id: cells }

    Repeater {
        model: root.pageState && root.pageState.loading && root.pageState.pageRows.count === 0 ? 4 : 0
        delegate: ZvCard {
            width: root.width
            ZvSkeletonLines { width: parent.width; lines: 3 }
        }
    }
    Repeater {
        model: root.pageState && !(root.pageState.loading && root.pageState.pageRows.count === 0) ? root.pageState.pageRows : null
        delegate: ZvCard {
            id: card
            required property var modelData
            objectName: "peppolMobileCard"
            width: root.width
            padding: 14
            radius: 20
            opacity: root.fade(modelData.position)
            backgroundColor: root.inbox && modelData.pending ? (ZvTheme.isDark ? "#1FF59E0B" : "#80FFFBEB") : ZvTheme.surface
            tappable: true
            onTap: root.pageState.openDrawer(modelData.id)
            Column {
                width: parent.width
                spacing: 6
                Row {
                    width: parent.width
                    spacing: 8
                    Loader { width: parent.width - amount.width - 8; property var rowData: card.modelData; sourceComponent: cells.party }
                    Loader { id: amount; property var rowData: card.modelData; sourceComponent: cells.amount }
                }
                Loader { property var rowData: card.modelData; sourceComponent: cells.number }
                Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                // The date and the status, then the controls at the right end; a card too narrow for both on one line
                // puts the controls on a line of their own below, still at the right.
                Item {
                    readonly property bool oneLine: footerLeft.implicitWidth + 8 + actions.implicitWidth <= width
                    width: parent.width
                    height: (oneLine ? Math.max(footerLeft.implicitHeight, actions.implicitHeight) : footerLeft.implicitHeight + 8 + actions.implicitHeight) + 10
                    Row {
                        id: footerLeft
                        y: parent.oneLine ? (parent.height - implicitHeight) / 2 : 5
                        spacing: 4
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF133); size: 11; color: ZvTheme.textMuted }
                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: card.modelData.dateText; textStyle: ZvText.xs(ZvTheme.textMuted) }
                        Item { width: 0; height: 1 }
                        PeppolStatusPill {
                            anchors.verticalCenter: parent.verticalCenter
                            dense: true
                            key: card.modelData.statusKey
                            label: card.modelData.statusLabel
                            background: card.modelData.statusBackground
                            foreground: card.modelData.statusForeground
                        }
                    }
                    PeppolBoxRowActions {
                        id: actions
                        anchors.right: parent.right
                        y: parent.oneLine ? (parent.height - implicitHeight) / 2 : footerLeft.y + footerLeft.implicitHeight + 8
                        pageState: root.pageState
                        rowData: card.modelData
                        limit: root.inbox && card.modelData.pending ? 3 : 2
                    }
                }
            }
        }
    }
}
