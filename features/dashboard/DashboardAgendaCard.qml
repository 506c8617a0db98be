import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Prochains rendez-vous" card: a month calendar with dots on the days events start, beside
// (640 px and wider) or above the list of the next events, or of the day picked in the calendar.
// Deleting asks first, then goes through the feeds and reports with a toast.
DashboardCardSection {
    id: root

    required property DashboardCardFeeds feeds
    property date month: new Date(new Date().getFullYear(), new Date().getMonth(), 1)
    property var pendingDelete: null

    readonly property var rows: feeds ? feeds.agendaEvents : null
    readonly property bool showSkeleton: !!feeds && !feeds.agendaLoaded && feeds.loading
    // The events could not be read: said, never "Aucun événement".
    readonly property bool failed: !!feeds && !!feeds.controller && feeds.controller.failed.indexOf("agenda") >= 0

    objectName: "agendaEventsCard"
    icon: ZvIcons.regular(0xf073)
    colors: ["#3B82F6", "#4F46E5"]
    title: qsTr("Prochains rendez-vous")
    actionLabel: qsTr("Voir tout")
    actionColor: "#2563EB"
    onClicked: root.feeds.controller.go("/calendar")
    body: agendaBody

    function shiftMonth(delta) {
        month = new Date(month.getFullYear(), month.getMonth() + delta, 1)
    }

    function remove(event) {
        // French texts: the dialog translates them as it draws them, in the language of the moment.
        const request = ZvOverlays.confirm({
            title: "Supprimer le rendez-vous",
            message: "Voulez-vous supprimer le rendez-vous « {name} » ?",
            textValues: { name: event.title },
            confirmLabel: "Supprimer",
            cancelLabel: "Annuler",
            type: ZvConfirmType.Danger
        })
        request.completed.connect(result => {
            if (result === true && root.feeds)
                root.feeds.deleteEvent(event.id)
        })
    }

    Connections {
        target: root.feeds
        function onEventDeleted(id, ok) {
            ZvToasts.show(ok ? qsTr("Événement supprimé") : qsTr("Erreur"), ok ? ZvToasts.Success : ZvToasts.Error)
        }
    }

    Component {
        id: agendaBody
        Item {
            id: bodyRoot
            readonly property bool wide: width >= 640
            implicitHeight: wide ? Math.max(calendar.height, list.height) : calendar.height + 16 + list.height

            DashboardAgendaCalendar {
                id: calendar
                width: bodyRoot.wide ? 260 : bodyRoot.width
                feeds: root.feeds
                month: root.month
                onShift: delta => root.shiftMonth(delta)
            }

            Column {
                id: list
                objectName: "agendaList"
                x: bodyRoot.wide ? 276 : 0
                y: bodyRoot.wide ? 0 : calendar.height + 16
                width: bodyRoot.wide ? bodyRoot.width - 276 : bodyRoot.width
                spacing: 4

                ZvListCardSkeleton {
                    objectName: "agendaSkeleton"
                    visible: root.showSkeleton
                    width: parent.width
                    rows: 3
                }
                DashboardCardFailed {
                    visible: !root.showSkeleton && root.failed && (!root.rows || root.rows.empty)
                    width: parent.width
                    controller: root.feeds ? root.feeds.controller : null
                }
                Column {
                    objectName: "agendaEmpty"
                    visible: !root.showSkeleton && !root.failed && (!root.rows || root.rows.empty)
                    width: parent.width
                    topPadding: 12
                    spacing: 8
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 44
                        height: 44
                        radius: 12
                        color: ZvTheme.isDark ? Qt.alpha("#3B82F6", 0.15) : "#EFF6FF"
                        ZvIcon {
                            anchors.centerIn: parent
                            icon: ZvIcons.regular(0xf274)
                            size: 18
                            color: "#93C5FD"
                        }
                    }
                    ZvLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Aucun événement")
                        textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 600)
                    }
                    ZvLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Rien de prévu pour le moment.")
                        textStyle: ZvText.sans(ZvTheme.textMuted, 12)
                    }
                }
                Repeater {
                    model: root.showSkeleton ? [] : root.rows
                    DashboardAgendaRow {
                        required property var modelData
                        pageState: root.feeds.controller
                        width: list.width
                        event: modelData.event
                        isToday: modelData.isToday
                        onDeleteRequested: root.remove(modelData.event)
                    }
                }
            }
        }
    }
}
