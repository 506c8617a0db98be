import QtQuick
import QtQuick.Window
import Orvantis.Ui
import Orvantis.Bank

// The table of the visible bank lines, one page of rows: date (with the new-line dot), account, counterpart,
// communication, the "Pièce jointe" chips and the amount; the footer with the count and the sums, the row's options
// menu, and the pagination under the table. Dimmed with a spinner while the lines are fetched.
Column {
    id: root

    property BankSyncPageState pageState: null

    objectName: "bankSyncTable"
    spacing: 24

    Component {
        id: motifPopover
        BankCustomMotif { }
    }
    Component {
        id: noLinesState
        ZvEmptyState {
            objectName: "bankSyncEmpty"
            compact: true
            icon: ZvIcons.solid(0xF19C)
            title: root.pageState && root.pageState.linked ? qsTr("Aucune transaction. Lancez une synchronisation.") : qsTr("Connectez votre banque pour synchroniser vos transactions.")
        }
    }
    Component {
        id: linesErrorState
        OpsErrorState {
            objectName: "bankSyncLinesError"
            compact: true
            message: root.pageState ? root.pageState.linesError : ""
            onRetryRequested: root.pageState.retryLines()
        }
    }

    Item {
        width: root.width
        height: table.implicitHeight

        ZvDataTable {
            id: table
            width: parent.width
            opacity: root.pageState && root.pageState.linesLoading ? 0.5 : 1
            enabled: !(root.pageState && root.pageState.linesLoading)
            Behavior on opacity { NumberAnimation { duration: 150 } }
            rows: root.pageState ? root.pageState.rows : []
            rowKey: (row) => row.id
            selectable: false
            card: true
            minTableWidth: 1080
            headerHeight: 40
            actionsLabel: qsTr("Actions")
            actionsWidth: 72
            actionsAlwaysVisible: true
            rowColor: (row) => row.tint === "unread" ? (ZvTheme.isDark ? "#146366F1" : "#99EEF2FF") : (row.tint === "amber" ? (ZvTheme.isDark ? "#14F59E0B" : "#80FFFBEB") : "transparent")

            columns: [
                ZvColumn {
                    label: qsTr("Date"); width: 112
                    cell: Component {
                        OpsRevealCell {
                            revealKey: root.pageState ? root.pageState.linesVersion : 0
                            revealIndex: rowIndex
                            content: Component {
                                Row {
                                    spacing: 6
                                    Rectangle {
                                        objectName: "bankLineUnreadDot"
                                        visible: row.unread
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 6; height: 6; radius: 3
                                        color: "#FF6366F1"
                                        HoverHandler { id: dotHover }
                                        ZvTooltip { text: qsTr("Nouvelle transaction") }
                                    }
                                    ZvLabel {
                                        objectName: "bankLineDate"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: row.dateText
                                        // A new line's date in indigo: the dark one on the light set, a light one on the dark set.
                                        textStyle: row.unread ? ZvText.sans(ZvTheme.isDark ? "#FFA5B4FC" : "#FF3730A3", 12, 600) : ZvText.sans(ZvTheme.textMuted, 12, 400)
                                    }
                                }
                            }
                        }
                    }
                },
                ZvColumn {
                    label: qsTr("Compte"); width: 150
                    cell: Component {
                        OpsRevealCell {
                            revealKey: root.pageState ? root.pageState.linesVersion : 0
                            revealIndex: rowIndex
                            content: Component {
                                Row {
                                    spacing: 8
                                    BankBadge { anchors.verticalCenter: parent.verticalCenter; size: 24; bgColor: row.bankBg; logo: row.bankLogo; name: row.bankName }
                                    Column {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 110
                                        ZvLabel { width: parent.width; text: row.bankName || "-"; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 500) }
                                        ZvLabel { text: "…" + row.ibanTail; textStyle: ZvText.sans(ZvTheme.textMuted, 10) }
                                    }
                                }
                            }
                        }
                    }
                },
                ZvColumn {
                    label: qsTr("Contrepartie"); flex: 2; minWidth: 170
                    cell: Component {
                        OpsRevealCell {
                            revealKey: root.pageState ? root.pageState.linesVersion : 0
                            revealIndex: rowIndex
                            content: Component {
                                Column {
                                    width: parent ? parent.width : 170
                                    ZvLabel { width: parent.width; text: row.counterpart || "-"; textFormat: Text.PlainText; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 500) }
                                    ZvLabel { visible: row.counterpartIban !== ""; width: parent.width; text: row.counterpartIban; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.sans(ZvTheme.textMuted, 10) }
                                }
                            }
                        }
                    }
                },
                ZvColumn {
                    label: qsTr("Communication"); flex: 3; minWidth: 220
                    cell: Component {
                        OpsRevealCell {
                            revealKey: root.pageState ? root.pageState.linesVersion : 0
                            revealIndex: rowIndex
                            content: Component {
                                Column {
                                    id: commCell
                                    width: parent ? parent.width : 220
                                    spacing: 2
                                    Flow {
                                        visible: row.operation !== "" || row.communication !== ""
                                        width: parent.width
                                        spacing: 6
                                        Rectangle {
                                            visible: row.operation !== ""
                                            height: 18
                                            width: opRow.implicitWidth + 10
                                            radius: 5
                                            color: Qt.rgba(Qt.color(row.operationColor).r, Qt.color(row.operationColor).g, Qt.color(row.operationColor).b, 0.1)
                                            Row {
                                                id: opRow
                                                anchors.centerIn: parent
                                                spacing: 4
                                                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: row.operationIcon; size: 9; color: row.operationColor }
                                                ZvLabel { text: row.operation; textFormat: Text.PlainText; textStyle: ZvText.sans(row.operationColor, 10, 500) }
                                            }
                                        }
                                        Rectangle {
                                            objectName: "bankLineStructured"
                                            visible: row.structured
                                            height: 18
                                            width: structuredLabel.implicitWidth + 10
                                            radius: 5
                                            color: "#FFEEF2FF"
                                            ZvLabel { id: structuredLabel; anchors.centerIn: parent; text: row.communication; textFormat: Text.PlainText; textStyle: ZvText.mono("#FF4338CA", 11) }
                                        }
                                        ZvLabel {
                                            visible: !row.structured && row.communication !== ""
                                            width: Math.min(implicitWidth, commCell.width)
                                            text: row.communication
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            textStyle: ZvText.sans(ZvTheme.textPrimary, 12)
                                        }
                                    }
                                    ZvLabel {
                                        objectName: "bankLineRaw"
                                        visible: row.communication === "" || row.rawLabel !== ""
                                        width: parent.width
                                        text: row.communication === "" ? (row.rawLabel || "-") : row.rawLabel
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        opacity: row.communication !== "" ? 0.7 : 1
                                        textStyle: ZvText.sans(ZvTheme.textMuted, row.communication !== "" ? 10 : 12)
                                        HoverHandler { id: rawHover }
                                        ZvTooltip { text: row.rawLabel }
                                    }
                                }
                            }
                        }
                    }
                },
                ZvColumn {
                    label: qsTr("Pièce jointe"); flex: 2; minWidth: 190
                    cell: Component {
                        OpsRevealCell {
                            revealKey: root.pageState ? root.pageState.linesVersion : 0
                            revealIndex: rowIndex
                            content: Component {
                                Flow {
                                    width: parent ? parent.width : 190
                                    spacing: 4
                                    topPadding: 6
                                    bottomPadding: 6
                                    Repeater {
                                        model: row.chips
                                        ZvDropdownMenu {
                                            id: chipMenu
                                            required property var modelData
                                            readonly property var presets: root.pageState ? root.pageState.presetsFor(row.amountPositive ? 1 : -1) : []
                                            readonly property bool hasReason: row.justification !== ""
                                            menuWidth: 232
                                            // The presets the line's sign offers, then the removal only when the line has a reason.
                                            function openJustify() {
                                                const list = [];
                                                for (let i = 0; i < entries.length; ++i) {
                                                    const entry = entries[i];
                                                    if (i >= 1 && i <= 5 && (entry.label || "") === "")
                                                        continue;
                                                    if (i >= 10 && !hasReason)
                                                        continue;
                                                    list.push(entry);
                                                }
                                                return ZvOverlays.menu(chipMenu, list, { "width": menuWidth, "placement": placement, "alignRight": alignRight });
                                            }
                                            // The free reason opens once the menu has gone, on the same chip while it is still shown.
                                            function openMotif() {
                                                if (!chipMenu.visible || !chipMenu.Window.window)
                                                    return null;
                                                const request = ZvOverlays.popover(chipMenu, motifPopover, { "width": 288, "gap": 6, "properties": { "lineId": row.id } });
                                                const page = root.pageState;
                                                const finish = result => { if (result === true && page) page.afterChange(); };
                                                if (request.done)
                                                    finish(request.result);
                                                else
                                                    request.completed.connect(finish);
                                                return request;
                                            }
                                            entries: [
                                                ZvMenuSection { label: qsTr("Justifier en vitesse") },
                                                ZvMenuItem { label: chipMenu.presets[0] || ""; icon: ZvIcons.regular(0xF02E); iconColor: "#FFF59E0B"; onTriggered: root.pageState.quickJustify(row.id, label) },
                                                ZvMenuItem { label: chipMenu.presets[1] || ""; icon: ZvIcons.regular(0xF02E); iconColor: "#FFF59E0B"; onTriggered: root.pageState.quickJustify(row.id, label) },
                                                ZvMenuItem { label: chipMenu.presets[2] || ""; icon: ZvIcons.regular(0xF02E); iconColor: "#FFF59E0B"; onTriggered: root.pageState.quickJustify(row.id, label) },
                                                ZvMenuItem { label: chipMenu.presets[3] || ""; icon: ZvIcons.regular(0xF02E); iconColor: "#FFF59E0B"; onTriggered: root.pageState.quickJustify(row.id, label) },
                                                ZvMenuItem { label: chipMenu.presets[4] || ""; icon: ZvIcons.regular(0xF02E); iconColor: "#FFF59E0B"; onTriggered: root.pageState.quickJustify(row.id, label) },
                                                ZvMenuItem { label: qsTr("Autre motif…"); icon: ZvIcons.regular(0xF044); iconColor: "#FFF59E0B"; onTriggered: Qt.callLater(chipMenu.openMotif) },
                                                ZvMenuDivider { },
                                                ZvMenuItem { label: qsTr("Annulation (compenser)"); icon: ZvIcons.solid(0xF362); iconColor: "#FF0D9488"; onTriggered: root.pageState.linkLine(row.id, "transactions") },
                                                ZvMenuItem { label: qsTr("Lier une pièce"); icon: ZvIcons.solid(0xF0C6); iconColor: "#FF0D9488"; onTriggered: root.pageState.linkLine(row.id, "all") },
                                                ZvMenuDivider { },
                                                ZvMenuItem {
                                                    label: qsTr("Retirer la justification")
                                                    icon: ZvIcons.regular(0xF057)
                                                    danger: true
                                                    onTriggered: root.pageState.quickJustify(row.id, "")
                                                }
                                            ]
                                            AttachmentChip {
                                                objectName: "bankLineChip_" + chipMenu.modelData.action
                                                label: chipMenu.modelData.label
                                                icon: chipMenu.modelData.icon
                                                background: chipMenu.modelData.background
                                                borderColor: chipMenu.modelData.border
                                                foreground: chipMenu.modelData.foreground
                                                caption: chipMenu.modelData.caption
                                                menu: chipMenu.modelData.menu
                                                dot: chipMenu.modelData.dot
                                                tooltip: chipMenu.modelData.tooltip
                                                tappable: ["treasury", "credit", "justify", "review", "document"].indexOf(chipMenu.modelData.action) >= 0
                                                onTapped: {
                                                    if (chipMenu.modelData.action === "justify")
                                                        chipMenu.openJustify();
                                                    else
                                                        root.pageState.chipTapped(chipMenu.modelData.action, chipMenu.modelData.targetId);
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                },
                ZvColumn {
                    label: qsTr("Montant"); width: 130; numeric: true
                    cell: Component {
                        OpsRevealCell {
                            revealKey: root.pageState ? root.pageState.linesVersion : 0
                            revealIndex: rowIndex
                            content: Component {
                                ZvLabel {
                                    objectName: "bankLineAmount"
                                    text: row.amountText
                                    textStyle: ZvText.sans(row.amountPositive ? "#FF059669" : "#FFEF4444", 12, 700)
                                }
                            }
                        }
                    }
                }
            ]

            rowActions: Component {
                OpsRevealCell {
                    objectName: "bankLineActions"
                    revealKey: root.pageState ? root.pageState.linesVersion : 0
                    revealIndex: rowIndex
                    content: Component {
                        ZvDropdownMenu {
                            id: lineMenu
                            menuWidth: 192
                            alignRight: true
                            entries: [
                                ZvMenuItem {
                                    label: row.linkCount < 1 ? qsTr("Lier une pièce") : qsTr("Délier (%1)").arg(row.linkCount)
                                    icon: row.linkCount < 1 ? ZvIcons.solid(0xF0C6) : ZvIcons.solid(0xF127)
                                    iconColor: row.linkCount < 1 ? "#FF0D9488" : "#FFEF4444"
                                    danger: row.linkCount >= 1
                                    onTriggered: row.linkCount >= 1 ? root.pageState.unlink(row.id) : root.pageState.linkLine(row.id, "all")
                                }
                            ]
                            ZvIconButton {
                                objectName: "bankLineOptions"
                                size: 28
                                iconSize: 13
                                icon: ZvIcons.solid(0xF142)
                                tooltip: qsTr("Options")
                                onClicked: lineMenu.open()
                            }
                        }
                    }
                }
            }

            // A failed fetch for the filters chosen says so in place of the lines, never as "no transaction".
            emptyState: root.pageState && root.pageState.hasLinesError ? linesErrorState : noLinesState
            // No count nor sums of lines that were not read.
            footer: root.pageState && root.pageState.hasLinesError ? null : linesFooter
        }
        Component {
            id: linesFooter
            Item {
                implicitHeight: 40
                width: parent ? parent.width : 0
                ZvLabel {
                    objectName: "bankSyncFooterCount"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("%1 transaction(s)").arg(root.pageState ? root.pageState.total : 0)
                    textStyle: ZvText.sans(ZvTheme.textMuted, 12)
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel { objectName: "bankSyncFooterCredits"; text: root.pageState ? root.pageState.creditsText : ""; textStyle: ZvText.sans("#FF059669", 12, 600) }
                    ZvLabel { text: "  ·  "; textStyle: ZvText.sans(ZvTheme.textMuted, 12) }
                    ZvLabel { objectName: "bankSyncFooterDebits"; text: root.pageState ? root.pageState.debitsText : ""; textStyle: ZvText.sans("#FFEF4444", 12, 600) }
                }
            }
        }

        Column {
            visible: root.pageState && root.pageState.linesLoading
            anchors.centerIn: parent
            spacing: 8
            ZvSpinner { anchors.horizontalCenter: parent.horizontalCenter; size: 40 }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Chargement…"); textStyle: ZvText.sm(ZvTheme.textMuted) }
        }
    }

    ZvCard {
        // No "0 results" for lines that were not read.
        visible: !(root.pageState && root.pageState.hasLinesError)
        width: root.width
        padding: 0
        ZvPagination {
            objectName: "bankSyncPagination"
            width: parent.width
            page: root.pageState ? root.pageState.page : 1
            pageSize: root.pageState ? root.pageState.perPage : 25
            total: root.pageState ? root.pageState.total : 0
            pageSizeChoices: root.pageState ? root.pageState.perPageChoices : [25]
            leadingLabel: qsTr("Afficher")
            trailingLabel: qsTr("par page")
            onPageRequested: (page) => root.pageState.page = page
            onPageSizeRequested: (size) => root.pageState.perPage = size
        }
    }
}
