import QtQuick
import Orvantis.Ui

// The lines card's switch between the simple and the advanced mode: two segments in a rounded
// outlined box; the current one is raised on the surface. A tap reports the mode it stands for.
Rectangle {
    id: root

    property bool advanced: false

    signal changed(bool advanced)

    objectName: "linesModeSwitch"
    implicitWidth: segments.implicitWidth + 6
    implicitHeight: 32
    radius: ZvRadius.rMd
    color: "transparent"
    border.width: 1
    border.color: ZvTheme.border

    component Segment: Rectangle {
        id: segment
        property string label
        property var icon
        property bool current: false
        signal tapped
        width: content.implicitWidth + 20
        height: 26
        radius: ZvRadius.rMd - 2
        color: current ? ZvTheme.surface : "transparent"
        border.width: current ? 1 : 0
        border.color: ZvTheme.border
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 6
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: segment.icon
                size: 12
                color: segment.current ? ZvTheme.accent : ZvTheme.textMuted
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: segment.label
                textStyle: ZvText.xs(segment.current ? ZvTheme.textPrimary : ZvTheme.textMuted, 600)
            }
        }
        ZvHover { anchors.fill: parent; focusRadius: segment.radius; onTapped: segment.tapped() }
    }

    Row {
        id: segments
        anchors.centerIn: parent
        spacing: 2
        Segment {
            objectName: "linesModeSimple"
            label: qsTr("Simple")
            icon: "fa-solid fa-feather"
            current: !root.advanced
            onTapped: root.changed(false)
        }
        Segment {
            objectName: "linesModeAdvanced"
            label: qsTr("Avancé")
            icon: "fa-solid fa-sliders"
            current: root.advanced
            onTapped: root.changed(true)
        }
    }
    ZvTooltip {
        objectName: "linesModeTooltip"
        text: root.advanced ? qsTr("Mode avancé : unités, remises, régime TVA, champs comptables") : qsTr("Mode simple : l'essentiel, réglages par défaut appliqués")
    }
}
