import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The small dark pill "Disposition enregistrée" shown for 1.6 s after each successful save of
// the layout; a save during that time extends it.
Item {
    id: chip

    property int savedTick: 0
    property bool shown: false
    property int sequence: 0

    objectName: "dashboardSavedChip"
    implicitWidth: pill.width
    implicitHeight: pill.height
    enabled: false

    onSavedTickChanged: {
        ++sequence;
        shown = true;
        hideTimer.restart();
    }

    Timer {
        id: hideTimer
        interval: 1600
        onTriggered: chip.shown = false
    }

    Rectangle {
        id: pill
        y: chip.shown ? 0 : height / 2
        opacity: chip.shown ? 1 : 0
        width: row.implicitWidth + 28
        height: 34
        radius: height / 2
        color: "#111827"
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Behavior on y { NumberAnimation { duration: 200 } }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF560); size: 12; color: "white" }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Disposition enregistrée"); textStyle: ZvText.xs("white", 600) }
        }
    }
}
