import QtQuick
import QtQuick.Layouts
import Orvantis.Ui
import Orvantis.Hr

// The employees card: its header (title, filter, "Ajouter un employé"), then the empty message or one line per
// employee that matches the filter, each with its entrance tied to the load revision.
ZvCard {
    id: root

    property HrPageState pageState: null
    property bool mobile: false

    objectName: "hrEmployeesCard"

    Column {
        width: parent.width
        spacing: 14

        GridLayout {
            width: parent.width
            columns: root.mobile ? 1 : 3
            columnSpacing: 12
            rowSpacing: 10
            ZvLabel {
                Layout.fillWidth: true
                text: qsTr("Employés")
                textStyle: ZvText.base(ZvTheme.textPrimary, Font.Bold)
            }
            ZvSearchBar {
                objectName: "hrFilter"
                Layout.fillWidth: root.mobile
                Layout.preferredWidth: root.mobile ? -1 : 220
                placeholder: qsTr("Filtrer…")
                debounce: 0
                onChanged: text => root.pageState.filter = text
            }
            ZvButton {
                objectName: "hrAddEmployee"
                label: qsTr("Ajouter un employé")
                icon: ZvIcons.solid(0xF234)
                onClicked: root.pageState.openForm(0)
            }
        }

        Column {
            objectName: "hrNoEmployee"
            visible: root.pageState && root.pageState.noEmployees
            width: parent.width
            topPadding: 24
            bottomPadding: 24
            spacing: 10
            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.solid(0xF0C0); size: 28; color: ZvTheme.textFaint }
            ZvLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Aucun employé. Cliquez sur « Ajouter un employé » pour commencer.")
                textStyle: ZvText.sm(ZvTheme.textMuted)
            }
        }

        Column {
            width: parent.width
            Repeater {
                objectName: "hrRows"
                model: root.pageState ? root.pageState.rows : null
                delegate: OpsRowReveal {
                    id: reveal
                    required property var modelData
                    required property int index
                    width: parent ? parent.width : 0
                    page: root.pageState ? root.pageState.revision : 0
                    row: Component {
                        HrEmployeeRow {
                            width: reveal.width
                            employee: reveal.modelData
                            mobile: root.mobile
                            last: reveal.index === (root.pageState ? root.pageState.rows.count - 1 : 0)
                            pageState: root.pageState
                        }
                    }
                }
            }
        }
    }
}
