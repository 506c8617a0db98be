import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Messenger

// The support page ("/support", "/tickets"): the header with "Nouveau ticket" and the search, status and type
// filters, the four figures, the tickets (or their placeholders, error or empty card) and the desk's contact line.
// The state loads, filters and runs the creation flow.
OpsPage {
    id: root

    readonly property alias pageState: support

    objectName: "supportPage"

    SupportPageState {
        id: support
        objectName: "supportPageState"
        context: AppServices.pageContext
    }

    Column {
        width: parent.width
        spacing: 20

        ZvPageHeader {
            width: parent.width
            title: "Support"
            subtitle: "Gérez vos demandes et suivez leur avancement"
            icon: ZvIcons.solid(0xF590)
            gradient: ZvGradients.linear(["#FF8B5CF6", "#FF6D28D9"], [], Qt.point(-1, -1), Qt.point(1, 1))
            actions: [
                Component {
                    ZvButton {
                        objectName: "supportCreate"
                        label: qsTr("Nouveau ticket")
                        variant: ZvButtonVariant.Dark
                        icon: ZvIcons.solid(0x2B)
                        onClicked: support.create()
                    }
                }
            ]
            bottomComponent: Component {
                Item {
                    id: filters
                    readonly property real gap: 10
                    readonly property bool stacked: width < 620
                    implicitHeight: stacked ? 36 * 2 + gap : 36

                    ZvSearchBar {
                        objectName: "supportSearch"
                        width: filters.stacked ? filters.width : filters.width - 170 - 240 - 2 * filters.gap
                        height: 36
                        debounce: 300
                        placeholder: qsTr("Rechercher un ticket...")
                        onChanged: (text) => support.search = text
                        onSubmitted: (text) => support.search = text
                    }
                    ZvSelect {
                        id: statusSelect
                        objectName: "supportStatus"
                        x: filters.stacked ? 0 : filters.width - 240 - filters.gap - 170
                        y: filters.stacked ? 36 + filters.gap : 0
                        width: filters.stacked ? (filters.width - filters.gap) / 2 : 170
                        compact: true
                        items: [
                            { value: "all", label: qsTr("Tous les statuts") },
                            { value: "open", label: qsTr("Ouvert") },
                            { value: "pending", label: qsTr("En attente") },
                            { value: "resolved", label: qsTr("Résolu") },
                            { value: "closed", label: qsTr("Fermé") }
                        ]
                        value: support.statusFilter
                        onChanged: (value) => support.statusFilter = value === null || value === undefined ? "all" : String(value)
                    }
                    ZvSelect {
                        objectName: "supportType"
                        x: statusSelect.x + statusSelect.width + filters.gap
                        y: statusSelect.y
                        width: filters.stacked ? filters.width - statusSelect.width - filters.gap : 240
                        compact: true
                        clearable: true
                        placeholder: "Tous les types"
                        items: support.typeItems
                        value: support.typeFilter
                        onChanged: (value) => support.typeFilter = value
                    }
                }
            }
        }

        // The figures of the whole list: four, two or one per line.
        Flow {
            id: figures
            readonly property int perLine: width >= 1100 ? 4 : width >= 620 ? 2 : 1
            readonly property real tileWidth: (width - spacing * (perLine - 1)) / perLine
            objectName: "supportFigures"
            width: parent.width
            spacing: 20

            Repeater {
                model: [
                    { key: "open", label: qsTr("Tickets ouverts"), icon: ZvIcons.solid(0xF145), from: "#FF6366F1", to: "#FF4338CA" },
                    { key: "waiting", label: qsTr("En attente"), icon: ZvIcons.solid(0xF017), from: "#FFF59E0B", to: "#FFEA580C" },
                    { key: "resolved", label: qsTr("Résolus"), icon: ZvIcons.solid(0xF560), from: "#FF10B981", to: "#FF047857" },
                    { key: "average", label: qsTr("Temps moyen"), icon: ZvIcons.solid(0xF2F2), from: "#FF0EA5E9", to: "#FF2563EB" }
                ]
                delegate: ZvGradientCard {
                    required property var modelData
                    objectName: "supportKpi_" + modelData.key
                    width: figures.tileWidth
                    height: 104
                    padding: 18
                    gradient: ZvGradients.linear([modelData.from, modelData.to], [], Qt.point(-1, -1), Qt.point(1, 1))

                    Row {
                        width: parent.width
                        height: parent.height
                        spacing: 12
                        Column {
                            width: parent.width - 56
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6
                            ZvLabel {
                                width: parent.width
                                text: modelData.label.toUpperCase()
                                elide: Text.ElideRight
                                textStyle: ZvText.upper(Qt.rgba(1, 1, 1, 0.85), 11)
                            }
                            ZvStatValue {
                                objectName: "supportKpiValue"
                            textStyle: ZvText.xxl("white", 700)
                                valueText: modelData.key !== "average" && !support.figuresRead ? "—"
                                         : modelData.key === "open" ? String(support.openCount)
                                         : modelData.key === "waiting" ? String(support.waitingCount)
                                         : modelData.key === "resolved" ? String(support.resolvedCount)
                                         : support.averageResponse
                            }
                        }
                        Rectangle {
                            width: 44
                            height: 44
                            radius: 22
                            anchors.verticalCenter: parent.verticalCenter
                            color: Qt.rgba(1, 1, 1, 0.2)
                            ZvIcon { anchors.centerIn: parent; icon: modelData.icon; size: 18; color: "white" }
                        }
                    }
                }
            }
        }

        Column {
            objectName: "supportSkeletons"
            width: parent.width
            spacing: 12
            visible: support.loading
            Repeater {
                model: 3
                ZvCard {
                    width: parent.width
                    ZvSkeletonLines { width: parent.width; lines: 2 }
                }
            }
        }

        ZvCard {
            objectName: "supportError"
            visible: !support.loading && support.hasError
            width: parent.width
            OpsErrorState {
                width: parent.width
                message: support.error
                onRetryRequested: support.load()
            }
        }

        Column {
            objectName: "supportTickets"
            visible: !support.loading && !support.hasError && !support.rows.empty
            width: parent.width
            spacing: 12
            Repeater {
                model: support.rows
                delegate: SupportTicketRow {
                    required property var model
                    width: parent.width
                    row: model
                    onTapped: support.open(model.id)
                }
            }
        }

        ZvCard {
            objectName: "supportEmpty"
            visible: !support.loading && !support.hasError && support.rows.empty
            width: parent.width
            ZvEmptyState {
                width: parent.width
                icon: ZvIcons.solid(0xF590)
                title: "Aucun ticket"
                message: support.emptyMessage
                action: Component {
                    ZvButton {
                        objectName: "supportEmptyCreate"
                        label: qsTr("Nouveau ticket")
                        variant: ZvButtonVariant.Dark
                        icon: ZvIcons.solid(0x2B)
                        onClicked: support.create()
                    }
                }
            }
        }

        ZvLabel {
            objectName: "supportContact"
            visible: support.contactLine.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: support.contactLine
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
}
