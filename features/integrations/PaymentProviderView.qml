import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Integrations

// The payment provider body: the header card, then the status error, the empty state, or the accounts, the period,
// the key figures and the transactions (a list on a phone, a table wider).
Column {
    id: root

    required property IntegrationDetailState detail
    readonly property alias viewState: pay
    readonly property bool mobile: ZvBreakpoint.isMobile(Window.width > 0 ? Window.width : width)
    readonly property string actionLabel: pay.mollie ? "Ajouter une organisation" : "Renseigner la clé API"

    objectName: "paymentProviderView"
    spacing: 16

    PaymentProviderState {
        id: pay
        objectName: "paymentProviderState"
        context: AppServices.pageContext
        detail: root.detail
    }

    ZvCard {
        width: parent.width
        padding: 16
        Flow {
            width: parent.width
            spacing: 12
            Row {
                spacing: 12
                ZvIconBox {
                    size: 40
                    icon: pay.mollie ? ZvIcons.regular(0xF09D) : ZvIcons.solid(0xF788)
                    iconColor: "white"
                    gradient: ZvGradients.linear(["#FF6366F1", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel { text: pay.mollie ? "Mollie" : qsTr("Terminaux de paiement"); textStyle: ZvText.base(ZvTheme.textPrimary, 700) }
                    ZvLabel { text: pay.mollie ? qsTr("Vos paiements en ligne, en direct") : qsTr("Vos terminaux de paiement et leurs transactions, en direct"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
            }
            Row {
                spacing: 8
                ZvBadge { objectName: "paymentSandbox"; anchors.verticalCenter: parent.verticalCenter; visible: pay.sandbox; text: qsTr("Sandbox"); variant: ZvBadgeVariant.Warning; size: ZvBadgeSize.Sm }
                ZvBadge { anchors.verticalCenter: parent.verticalCenter; visible: pay.keyHint.length > 0; text: pay.keyHint; icon: ZvIcons.solid(0xF084); variant: ZvBadgeVariant.Neutral; size: ZvBadgeSize.Sm }
                ZvButton {
                    label: qsTr(root.actionLabel)
                    icon: pay.mollie ? ZvIcons.solid(0x2B) : ZvIcons.solid(0xF084)
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    tooltip: qsTr("Disponible sur le web")
                    onClicked: pay.webOnly(root.actionLabel)
                }
            }
        }
    }

    ZvCard {
        objectName: "paymentStatusError"
        visible: !pay.hasStatus
        width: parent.width
        OpsErrorState { retryable: false; width: parent.width; message: qsTr("Impossible de charger le statut de la connexion.") }
    }

    ZvCard {
        objectName: "paymentNotConnected"
        visible: pay.hasStatus && !pay.connected
        width: parent.width
        ZvEmptyState {
            width: parent.width
            icon: pay.mollie ? ZvIcons.solid(0xF19C) : ZvIcons.solid(0xF788)
            title: pay.mollie ? qsTr("Ajoutez votre première organisation Mollie") : qsTr("Aucun marchand Clever attribué à cette boutique")
            message: pay.mollie ? qsTr("Collez la clé de production de votre compte : son nom est retrouvé automatiquement, puis vos paiements, remboursements et contestations s'affichent ici, sans quitter la page.")
                                : qsTr("Votre installateur doit relier votre marchand Clever à cette boutique. Vous pouvez aussi renseigner votre propre clé API si vous en possédez une.")
            action: Component {
                ZvButton { label: qsTr(root.actionLabel); icon: ZvIcons.solid(0x2B); variant: ZvButtonVariant.Gradient; pill: true; onClicked: pay.webOnly(root.actionLabel) }
            }
        }
    }

    Column {
        visible: pay.connected
        width: parent.width
        spacing: 16

        ZvCard {
            objectName: "paymentAccounts"
            visible: pay.accounts.length > 0
            width: parent.width
            padding: 20
            IntegrationSection {
                width: parent.width
                icon: pay.mollie ? ZvIcons.solid(0xF19C) : ZvIcons.solid(0xF54E)
                title: pay.mollie ? "Organisations" : "Marchands"
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: pay.accounts
                        Rectangle {
                            required property var modelData
                            objectName: "paymentAccount"
                            width: accountRow.implicitWidth + 20
                            height: 30
                            radius: 15
                            color: ZvTheme.surfaceAlt
                            border.width: 1
                            border.color: ZvTheme.border
                            Row {
                                id: accountRow
                                anchors.centerIn: parent
                                spacing: 6
                                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: modelData.name; textStyle: ZvText.xs(ZvTheme.textPrimary, 600) }
                                ZvBadge { objectName: "paymentDefault"; anchors.verticalCenter: parent.verticalCenter; visible: modelData.isDefault; text: qsTr("Par défaut"); variant: ZvBadgeVariant.Indigo; size: ZvBadgeSize.Sm }
                            }
                        }
                    }
                }
            }
        }

        Flow {
            width: parent.width
            spacing: 10
            OpsDateField { width: 170; label: qsTr("Du"); placeholder: "jj-mm-aaaa"; value: pay.from; onChanged: (day) => pay.from = day }
            OpsDateField { width: 170; label: qsTr("Au"); placeholder: "jj-mm-aaaa"; value: pay.to; onChanged: (day) => pay.to = day }
            ZvIconButton { size: 40; icon: ZvIcons.solid(0xF021); tooltip: qsTr("Actualiser"); onClicked: pay.load() }
        }

        Item {
            visible: pay.loading
            width: parent.width
            height: 120
            ZvLoadingState { anchors.centerIn: parent; width: parent.width; text: qsTr("Chargement...") }
        }
        ZvCard {
            visible: !pay.loading && pay.hasError
            width: parent.width
            OpsErrorState { width: parent.width; message: pay.error; onRetryRequested: pay.load() }
        }

        Column {
            visible: !pay.loading && !pay.hasError
            width: parent.width
            spacing: 16

            Item {
                id: kpis
                readonly property int columns: width >= 900 ? 4 : 2
                readonly property real tileWidth: (width - (columns - 1) * 12) / columns
                width: parent.width
                height: Math.ceil(pay.tiles.length / columns) * 82 - 12
                Repeater {
                    model: pay.tiles
                    Rectangle {
                        required property var modelData
                        required property int index
                        x: (index % kpis.columns) * (kpis.tileWidth + 12)
                        y: Math.floor(index / kpis.columns) * 82
                        width: kpis.tileWidth
                        height: 70
                        radius: 14
                        color: ZvTheme.surface
                        border.width: 1
                        border.color: ZvTheme.border
                        Row {
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 12
                            ZvIconBox { anchors.verticalCenter: parent.verticalCenter; size: 38; icon: modelData.icon; iconColor: modelData.color; backgroundColor: Qt.rgba(modelData.color.r, modelData.color.g, modelData.color.b, 0.12) }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: kpis.tileWidth - 38 - 40
                                ZvLabel { width: parent.width; text: modelData.value; elide: Text.ElideRight; textStyle: ZvText.sans(ZvTheme.textPrimary, 18, 700) }
                                ZvLabel { width: parent.width; text: modelData.label; elide: Text.ElideRight; textStyle: ZvText.sans(ZvTheme.textMuted, 12) }
                            }
                        }
                    }
                }
            }

            ZvCard {
                visible: pay.rows.length === 0
                width: parent.width
                ZvEmptyState { width: parent.width; compact: true; icon: ZvIcons.solid(0xF543); title: qsTr("Aucune transaction sur cette période") }
            }

            // A phone: one row per transaction.
            ZvCard {
                objectName: "paymentList"
                visible: pay.rows.length > 0 && root.mobile
                width: parent.width
                padding: 0
                Column {
                    width: parent.width
                    Repeater {
                        model: root.mobile ? pay.rows : []
                        Column {
                            required property var modelData
                            required property int index
                            width: parent.width
                            Rectangle { visible: index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                            Item {
                                width: parent.width
                                height: 64
                                Column {
                                    x: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 32 - amountColumn.width - 12
                                    ZvLabel { width: parent.width; text: modelData.firstLine; elide: Text.ElideRight; textStyle: ZvText.sans(ZvTheme.textPrimary, 14, 600) }
                                    ZvLabel { width: parent.width; text: modelData.date + " · " + modelData.method; elide: Text.ElideRight; textStyle: ZvText.sans(ZvTheme.textMuted, 12) }
                                }
                                Column {
                                    id: amountColumn
                                    anchors.right: parent.right
                                    anchors.rightMargin: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 4
                                    ZvLabel { anchors.right: parent.right; text: modelData.amount; textStyle: ZvText.sans(ZvTheme.textPrimary, 14, 700) }
                                    ZvBadge { anchors.right: parent.right; text: modelData.statusLabel; variant: modelData.statusVariant; size: ZvBadgeSize.Sm }
                                }
                            }
                        }
                    }
                }
            }

            // Wider: a table.
            ZvCard {
                id: table
                objectName: "paymentTable"
                visible: pay.rows.length > 0 && !root.mobile
                width: parent.width
                padding: 0
                clipContent: true
                readonly property real shares: width - 110 - 130 - 120 - 0
                readonly property real descriptionWidth: shares * 3 / 5
                readonly property real methodWidth: shares * 2 / 5
                Column {
                    width: parent.width
                    Rectangle {
                        width: parent.width
                        height: 40
                        color: ZvTheme.tableHeaderBg
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            Repeater {
                                model: [
                                    { text: qsTr("Date"), width: 110, right: false },
                                    { text: qsTr("Description"), width: table.descriptionWidth, right: false },
                                    { text: pay.mollie ? qsTr("Méthode") : qsTr("Terminal"), width: table.methodWidth, right: false },
                                    { text: qsTr("Statut"), width: 130, right: false },
                                    { text: qsTr("Montant"), width: 120, right: true }
                                ]
                                ZvLabel {
                                    required property var modelData
                                    width: modelData.width
                                    leftPadding: 16
                                    rightPadding: 16
                                    horizontalAlignment: modelData.right ? Text.AlignRight : Text.AlignLeft
                                    text: modelData.text.toUpperCase()
                                    elide: Text.ElideRight
                                    textStyle: ZvText.xs(ZvTheme.tableHeaderText, 600)
                                }
                            }
                        }
                    }
                    Repeater {
                        model: root.mobile ? [] : pay.rows
                        Column {
                            required property var modelData
                            width: parent.width
                            Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                            Row {
                                height: 46
                                ZvLabel { width: 110; height: parent.height; leftPadding: 16; rightPadding: 16; verticalAlignment: Text.AlignVCenter; text: modelData.dateTime; wrapMode: Text.Wrap; textStyle: ZvText.sans(ZvTheme.textMuted, 12) }
                                ZvLabel { width: table.descriptionWidth; height: parent.height; leftPadding: 16; rightPadding: 16; verticalAlignment: Text.AlignVCenter; text: modelData.description; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary) }
                                ZvLabel { objectName: "paymentThird"; width: table.methodWidth; height: parent.height; leftPadding: 16; rightPadding: 16; verticalAlignment: Text.AlignVCenter; text: modelData.third; elide: Text.ElideRight; textStyle: ZvText.sans(ZvTheme.textMuted, 12) }
                                Item {
                                    width: 130
                                    height: parent.height
                                    ZvBadge { x: 16; anchors.verticalCenter: parent.verticalCenter; text: modelData.statusLabel; variant: modelData.statusVariant; size: ZvBadgeSize.Sm }
                                }
                                ZvLabel { width: 120; height: parent.height; leftPadding: 16; rightPadding: 16; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight; text: modelData.amount; textStyle: ZvText.sans(modelData.negative ? "#EF4444" : ZvTheme.textPrimary, 14, 700) }
                            }
                        }
                    }
                }
            }
        }
    }
}
