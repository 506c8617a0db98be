import QtQuick
import QtQuick.Layouts
import Orvantis.Ui
import Orvantis.Hr

// One employee line: avatar or initial badge, name with "compte lié", job · pay · committee, and the four actions.
// A line whose deletion runs is drawn at half opacity with its actions disabled.
Item {
    id: root

    property var employee: ({})
    property bool mobile: false
    property bool last: false
    property HrPageState pageState: null
    readonly property bool busy: employee.busy === true

    objectName: "hrEmployeeRow"
    implicitHeight: grid.implicitHeight + 24
    opacity: busy ? 0.5 : 1
    Behavior on opacity { NumberAnimation { duration: 150 } }

    GridLayout {
        id: grid
        y: 12
        width: root.width
        columns: root.mobile ? 1 : 2
        rowSpacing: 8
        columnSpacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Loader {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                sourceComponent: root.employee.avatar ? avatarImage : avatarBadge
            }
            Column {
                Layout.fillWidth: true
                spacing: 2
                Row {
                    spacing: 8
                    ZvLabel { objectName: "hrRowName"; text: root.employee.fullName || ""; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
                    Row {
                        visible: root.employee.linked === true
                        spacing: 4
                        anchors.verticalCenter: parent.verticalCenter
                        ZvIcon { icon: ZvIcons.solid(0xF0C1); size: 10; color: "#FF10B981"; anchors.verticalCenter: parent.verticalCenter }
                        ZvLabel { text: qsTr("compte lié"); textStyle: ZvText.xs("#FF10B981") }
                    }
                }
                ZvLabel {
                    objectName: "hrRowDetails"
                    width: parent.width
                    text: root.employee.details || ""
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
            }
        }
        Row {
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            spacing: 4
            ZvIconButton {
                objectName: "hrRowPrestations"
                enabled: !root.busy
                icon: ZvIcons.regular(0xF073)
                tooltip: qsTr("Calendrier de prestations")
                onClicked: root.pageState.openPrestations(root.employee.id)
            }
            ZvIconButton {
                objectName: "hrRowPayslip"
                enabled: !root.busy
                icon: ZvIcons.solid(0xF571)
                tooltip: qsTr("Générer la fiche de paie du mois")
                onClicked: root.pageState.openPayslip(root.employee.id)
            }
            ZvIconButton {
                objectName: "hrRowEdit"
                enabled: !root.busy
                icon: ZvIcons.solid(0xF304)
                tooltip: qsTr("Modifier")
                onClicked: root.pageState.openForm(root.employee.id)
            }
            ZvIconButton {
                objectName: "hrRowDelete"
                enabled: !root.busy
                icon: ZvIcons.solid(0xF1F8)
                tooltip: qsTr("Supprimer")
                onClicked: root.pageState.remove(root.employee.id)
            }
        }
    }

    Rectangle {
        visible: !root.last
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ZvTheme.divider
    }

    Component {
        id: avatarImage
        ZvAvatar { size: 40; name: root.employee.fullName || ""; imageUrl: root.employee.avatar || "" }
    }
    Component {
        id: avatarBadge
        Rectangle {
            radius: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#FF8B5CF6" }
                GradientStop { position: 1; color: "#FF6366F1" }
            }
            ZvLabel {
                objectName: "hrRowInitial"
                anchors.centerIn: parent
                text: root.employee.initial || "?"
                textStyle: ZvText.sm("#FFFFFFFF", Font.Bold)
            }
        }
    }
}
