import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Calendar

// The events list tab: the header with the count and "Nouvel événement", the search and the period
// switch, then the events grouped by the day of their start, or the first load's indicator, the
// error state with its retry, or the dashed empty frame.
AgendaCard {
    id: root

    property CalendarPageState pageState: null

    readonly property bool mobile: ZvBreakpoint.isMobile(Window.width > 0 ? Window.width : width)
    readonly property var store: pageState ? pageState.store : null
    readonly property bool firstLoad: store !== null && store.loading && !store.loaded
    readonly property alias listState: listState

    objectName: "eventsListTab"

    EventsListState {
        id: listState
        objectName: "eventsListState"
        context: AppServices.pageContext
        store: root.store
    }
    AgendaContextMenu { id: contextMenu; pageState: root.pageState }

    AgendaSectionHeader {
        width: parent.width
        icon: ZvIcons.solid(0xF03A)
        title: qsTr("Liste des événements")
        subtitle: listState.subtitle
        action: Component {
            ZvButton {
                objectName: "eventsListCreate"
                label: qsTr("Nouvel événement")
                icon: ZvIcons.solid(0xF067)
                onClicked: root.pageState.createAt()
            }
        }
    }
    Item { width: 1; height: 16 }

    ZvDemoTarget {
        targetId: "calendar.list.filters"
        width: parent.width
        height: filters.height

        Item {
            id: filters
            width: parent.width
            height: root.mobile ? search.height + 12 + periods.height : Math.max(search.height, periods.height)
            ZvSearchBar {
                id: search
                objectName: "eventsListSearch"
                width: root.mobile ? parent.width : parent.width - periods.width - 12
                height: 46
                placeholder: "Rechercher un événement…"
                debounce: 200
                onChanged: (text) => listState.query = text
            }
            AgendaSegmented {
                id: periods
                objectName: "eventsListPeriods"
                x: root.mobile ? 0 : parent.width - width
                y: root.mobile ? search.height + 12 : (parent.height - height) / 2
                width: root.mobile ? parent.width : implicitWidth
                expand: root.mobile
                labels: [qsTr("À venir"), qsTr("Passés"), qsTr("Tous")]
                index: listState.filter
                onChanged: (i) => listState.filter = i
            }
        }
    }
    Item { width: 1; height: 16 }

    Loader {
        id: body
        width: parent.width
        sourceComponent: root.firstLoad ? loadingView : root.store && root.store.failed ? errorView : listState.listCount === 0 ? emptyView : groupsView
    }

    Component {
        id: loadingView
        Item {
            width: body.width
            height: 48 + 120 + 48
            ZvLoadingState { anchors.centerIn: parent; width: parent.width; text: qsTr("Chargement…") }
        }
    }
    Component {
        id: errorView
        OpsErrorState {
            width: body.width
            message: root.pageState ? root.pageState.error : ""
            onRetryRequested: root.store.reload()
        }
    }
    Component {
        id: emptyView
        Item {
            objectName: "eventsListEmpty"
            width: body.width
            height: emptyColumn.implicitHeight + 96
            Canvas {
                id: dashes
                anchors.fill: parent
                readonly property color stroke: ZvTheme.isDark ? ZvTheme.border : "#D1D5DB"
                onStrokeChanged: requestPaint()
                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d");
                    ctx.reset();
                    ctx.strokeStyle = stroke;
                    ctx.lineWidth = 2;
                    ctx.setLineDash([3, 2]);
                    const r = 12;
                    ctx.beginPath();
                    ctx.roundedRect(1, 1, width - 2, height - 2, r, r);
                    ctx.stroke();
                }
            }
            Column {
                id: emptyColumn
                anchors.centerIn: parent
                width: parent.width - 96
                spacing: 8
                ZvIconBox {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 64
                    radius: 16
                    icon: ZvIcons.regular(0xF133)
                    iconColor: "#7C3AED"
                    backgroundColor: ZvTheme.isDark ? "#332E1065" : "#EDE9FE"
                }
                ZvLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Aucun événement")
                    textStyle: ZvText.base(ZvTheme.textPrimary, Font.DemiBold)
                }
                ZvLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Aucun événement ne correspond à votre recherche.")
                    textStyle: ZvText.sm(ZvTheme.textMuted)
                }
            }
        }
    }
    Component {
        id: groupsView
        Column {
            width: body.width
            Repeater {
                model: listState.groups
                delegate: Column {
                    id: group
                    required property var modelData
                    width: parent.width
                    spacing: 8
                    // The day's line keeps 4 more below it, so that the rows start 12 under it and stay 8 apart.
                    Item {
                        width: parent.width
                        height: dayLabel.height + 4
                        ZvLabel {
                            id: dayLabel
                            objectName: "eventsListDay"
                            text: group.modelData.label
                            textStyle: ZvText.sans(ZvTheme.textPrimary, 14, Font.DemiBold)
                        }
                        Rectangle {
                            x: dayLabel.width + 10
                            y: Math.round(dayLabel.height / 2)
                            width: parent.width - x
                            height: 1
                            color: ZvTheme.border
                        }
                    }
                    Repeater {
                        model: group.modelData.events
                        delegate: EventsListRow {
                            width: group.width
                            item: modelData
                            onOpen: root.pageState.edit(item.id)
                            onMenu: (anchor) => contextMenu.show(anchor, item)
                        }
                    }
                    Item { width: 1; height: 8 }
                }
            }
        }
    }
}
