import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// A to-do row of the today card: a check box in the task's colour, the title, the due date (red
// when overdue) and the "En retard" pill. A tap (or Space once Tab has reached the row) checks it,
// fades the row, then completes the task through the feeds; a failure unchecks it and shows "Erreur".
Item {
    id: root

    property var task: null
    property DashboardCardFeeds feeds: null
    property bool busy: false

    readonly property bool overdue: !!task && task.overdue
    readonly property color boxColor: area.hovered ? "#10B981" : DashboardCards.hexColor(task ? task.color : null, "#6366F1")

    objectName: "todoRow"
    implicitHeight: Math.max(40, content.implicitHeight + 12)
    opacity: busy ? 0.4 : 1
    Behavior on opacity { NumberAnimation { duration: 150 } }

    function toggle() {
        if (busy || !task || !feeds)
            return
        busy = true
        wait.start()
    }

    Timer {
        id: wait
        interval: 400
        onTriggered: root.feeds.completeTask(root.task.id)
    }
    Connections {
        target: root.feeds
        function onTaskCompleted(id, ok) {
            if (!root.task || id !== root.task.id || ok)
                return
            root.busy = false
            ZvToasts.show(qsTr("Erreur"), ZvToasts.Error)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: area.hovered ? ZvTheme.hover : "transparent"
    }
    Row {
        id: content
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 16
        spacing: 10
        Rectangle {
            objectName: "todoCheck"
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            radius: 4
            border.width: 2
            border.color: root.busy ? "#10B981" : root.boxColor
            color: root.busy ? "#10B981" : "transparent"
            ZvIcon {
                anchors.centerIn: parent
                visible: root.busy
                icon: ZvIcons.solid(0xf00c)
                size: 9
                color: "white"
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - 26 - (pill.visible ? pill.width + 10 : 0)
            ZvLabel {
                objectName: "todoTitle"
                width: parent.width
                text: root.task ? root.task.title : ""
                textFormat: Text.PlainText
                textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 500)
                font.strikeout: root.busy
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            ZvLabel {
                objectName: "todoDue"
                visible: !!root.task && !!root.task.dueDate
                text: root.task && root.task.dueDate ? Ops.dateSlash(root.task.dueDate) : ""
                textStyle: ZvText.sans(root.overdue ? "#EF4444" : ZvTheme.textMuted, 11)
            }
        }
        Rectangle {
            id: pill
            objectName: "todoLate"
            visible: root.overdue
            anchors.verticalCenter: parent.verticalCenter
            width: lateText.implicitWidth + 12
            height: 18
            radius: 9
            color: ZvTheme.isDark ? Qt.alpha("#EF4444", 0.2) : "#FEF2F2"
            ZvLabel {
                id: lateText
                anchors.centerIn: parent
                text: qsTr("En retard")
                textStyle: ZvText.sans("#EF4444", 10, 700)
            }
        }
    }
    ZvHover {
        id: area
        anchors.fill: parent
        focusRadius: 10
        onTapped: root.toggle()
    }
}
