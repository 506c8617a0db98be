import QtQuick
import QtQuick.Layouts
import Orvantis.App
import Orvantis.Ui
import Orvantis.Dashboard

// The dashboard's header card: the gauge icon, "Tableau de Bord" and the period under it, the customise button
// ("Personnaliser", or "Terminer" while editing) and the period button with its presets.
ZvCard {
    id: root
    property DashboardController controller
    // The layout controller of the grid (editing flag and setEditing); none until the grid provides it.
    property var layoutController: null
    property bool compact: false
    readonly property bool editing: layoutController ? layoutController.editing === true : false

    // Asked when the compact header's "Personnaliser" is pressed: the page opens the narrow-screen list editor.
    signal listEditorRequested()

    objectName: "dashboardHeader"

    GridLayout {
        width: parent.width
        // The buttons go under the title when the two do not fit side by side (a tablet beside the sidebar, a long
        // translation): nothing covers the title.
        columns: root.compact || titleRow.implicitWidth + columnSpacing + customise.implicitWidth + 12 + 250 > width ? 1 : 2
        rowSpacing: 12
        columnSpacing: 12

        Row {
            id: titleRow
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 12
            ZvIconBox {
                anchors.verticalCenter: parent.verticalCenter
                size: 40
                icon: ZvIcons.solid(0xF624)
                iconSize: 18
                iconColor: "white"
                gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    text: qsTr("Tableau de Bord")
                    color: ZvTheme.textPrimary
                    font.pixelSize: 18
                    font.bold: true
                }
                Text {
                    objectName: "dashboardPeriodText"
                    text: root.controller ? root.controller.periodText : ""
                    color: ZvTheme.textMuted
                    font.pixelSize: 12
                }
            }
        }

        Flow {
            Layout.alignment: parent.columns === 1 ? Qt.AlignLeft : (Qt.AlignRight | Qt.AlignVCenter)
            Layout.fillWidth: parent.columns === 1
            Layout.maximumWidth: parent.columns === 1 ? root.width : implicitWidth
            spacing: 12

            ZvDemoTarget {
                targetId: "dashboard.customize"
                width: customise.implicitWidth
                height: 58
                ZvButton {
                    id: customise
                    objectName: "dashboardCustomiseButton"
                    anchors.verticalCenter: parent.verticalCenter
                    label: root.editing ? qsTr("Terminer") : qsTr("Personnaliser")
                    variant: root.editing ? ZvButtonVariant.Primary : ZvButtonVariant.Secondary
                    size: ZvButtonSize.Md
                    icon: root.editing ? ZvIcons.solid(0xF00C) : ZvIcons.solid(0xF009)
                    onClicked: {
                        if (root.editing)
                            root.layoutController.setEditing(false);
                        else if (root.compact)
                            root.listEditorRequested();
                        else if (root.layoutController)
                            root.layoutController.setEditing(true);
                    }
                }
            }

            ZvDemoTarget {
                targetId: "dashboard.period"
                // The button's card sizes its texts to the width it is given.
                width: 250
                height: 58
                ZvDateRangeButton {
                    id: periodButton
                    objectName: "dashboardPeriodButton"
                    anchors.fill: parent
                    label: qsTr("Période")
                    range: root.controller ? root.controller.range : ZvDates.noRange()
                    presets: [0, 1, 2, 3, 4, 6, 7]
                    controlHeight: 58
                    lastSelectableDay: new Date()
                    onChanged: (range, preset) => {
                        if (root.controller)
                            root.controller.applyRange(range, preset);
                    }
                }
            }
        }
    }
}
