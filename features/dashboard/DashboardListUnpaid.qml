import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Factures impayées" card: the count badge, then the unpaid sales invoices in a table (number,
// customer, due date with the days late, remaining amount, status, the file's download button).
ZvListCard {
    id: root

    property DashboardController controller: null
    readonly property var rows: lists.unpaid
    readonly property int count: lists.unpaidCount
    // A read that failed (an unreadable answer among them) is said, never "Aucune facture impayée".
    readonly property bool failed: !!controller && controller.failed.indexOf("unpaid") >= 0

    objectName: "unpaidInvoicesCard"
    icon: ZvIcons.solid(0xf071)
    title: "Factures impayées"
    linkLabel: qsTr("Voir tout")
    onLinkTapped: root.controller.go("/documents/invoices")
    total: root.count >= 1 ? badge : null
    body: !root.rows.empty ? table : null
    empty: root.failed ? failedState : noneState
    Component {
        id: failedState
        DashboardCardFailed { controller: root.controller }
    }
    Component {
        id: noneState
        ZvListEmpty {
            objectName: "unpaidEmpty"
            icon: ZvIcons.regular(0xf058)
            message: qsTr("Aucune facture impayée")
            iconColor: "#10B981"
            background: "#ECFDF5"
        }
    }

    DashboardListFigures {
        id: lists
        controller: root.controller
    }

    Component {
        id: badge
        ZvAnimatedValue {
            id: counting
            target: root.count
            startValue: 0
            duration: 900
            ZvCountBadge {
                objectName: "unpaidCountBadge"
                count: Math.round(counting.value)
                color: "#EF4444"
                size: 18
                maximum: 99
            }
        }
    }

    Component {
        id: table
        ZvDataTable {
            objectName: "unpaidTable"
            rows: root.rows
            rowKey: row => row.id
            rowHeight: 52
            headerHeight: 36
            actionsAlwaysVisible: true
            actionsWidth: 160
            actionsLabel: qsTr("Actions")
            columns: [
                ZvColumn {
                    label: qsTr("N°")
                    width: 140
                    cell: Component { ZvCellText { text: row.number; color: "#4F46E5"; elide: Text.ElideRight } }
                },
                ZvColumn {
                    label: qsTr("Client")
                    flex: 3
                    minWidth: 180
                    cell: Component {
                        Row {
                            width: parent ? parent.width : 160
                            spacing: 8
                            ZvAvatar {
                                anchors.verticalCenter: parent.verticalCenter
                                size: 28
                                name: row.party
                                imageUrl: row.logo
                            }
                            ZvLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.max(0, parent.width - 36)
                                text: row.party
                                textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 500)
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                        }
                    }
                },
                ZvColumn {
                    label: qsTr("Échéance")
                    width: 130
                    cell: Component {
                        Row {
                            spacing: 4
                            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: row.due; textStyle: ZvText.sans(ZvTheme.textSecondary, 12) }
                            ZvLabel {
                                objectName: "unpaidLate"
                                visible: row.overdue
                                anchors.verticalCenter: parent.verticalCenter
                                text: "-" + row.daysLate + "j"
                                textStyle: ZvText.sans("#EF4444", 12, 700)
                            }
                        }
                    }
                },
                ZvColumn {
                    label: qsTr("Montant")
                    width: 150
                    numeric: true
                    cell: Component {
                        Column {
                            ZvLabel {
                                anchors.right: parent.right
                                text: DashboardFigureText.money(row.remaining)
                                textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 700)
                            }
                            ZvLabel {
                                anchors.right: parent.right
                                text: "/ " + DashboardFigureText.moneyInt(row.total)
                                textStyle: ZvText.sans(ZvTheme.textFaint, 10)
                            }
                        }
                    }
                },
                ZvColumn {
                    label: qsTr("Statut")
                    width: 110
                    cell: Component {
                        Loader {
                            sourceComponent: row.overdue ? overdueBadge : unpaidBadge
                            Component { id: overdueBadge; ZvStatusBadge { status: "overdue"; size: ZvBadgeSize.Sm } }
                            Component { id: unpaidBadge; ZvBadge { text: qsTr("Impayée"); variant: ZvBadgeVariant.Warning; size: ZvBadgeSize.Sm } }
                        }
                    }
                }
            ]
            rowActions: Component {
                Item {
                    implicitWidth: 28
                    implicitHeight: 28
                    ZvIconButton {
                        objectName: "unpaidDownload"
                        visible: row.fileUrl.length > 0
                        anchors.centerIn: parent
                        size: 28
                        iconSize: 12
                        icon: ZvIcons.solid(0xf019)
                        tooltip: qsTr("Télécharger")
                        onClicked: DashboardFigureText.openFile(root.controller ? root.controller.context : null, row.fileUrl)
                    }
                }
            }
        }
    }
}
