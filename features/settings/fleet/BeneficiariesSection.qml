import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The beneficial owners (UBO register): the status of the shares, one card per person with the share
// field and the founder and removal menu, the empty state and the footnote. Every change is sent at
// once, a typed share 800 ms after the last keystroke.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    readonly property BeneficiariesSectionState sectionState: beneficiaries

    objectName: "beneficiariesSection"
    icon: ZvIcons.solid(0xF505)
    title: qsTr("Bénéficiaires (UBO)")
    subtitle: qsTr("Bénéficiaires effectifs de l'entreprise et répartition du capital.")
    trailing: Component {
        ZvButton {
            objectName: "beneficiariesAdd"
            label: qsTr("Ajouter")
            variant: ZvButtonVariant.Gradient
            size: ZvButtonSize.Sm
            icon: ZvIcons.solid(0xF067)
            onClicked: beneficiaries.add()
        }
    }

    BeneficiariesSectionState {
        id: beneficiaries
        objectName: "beneficiariesSectionState"
        context: AppServices.pageContext
    }

    ZvLoadingState {
        visible: beneficiaries.loading
        width: parent.width
        height: 160
        text: qsTr("Chargement...")
    }
    OpsErrorState {
        visible: !beneficiaries.loading && beneficiaries.hasError
        width: parent.width
        message: beneficiaries.error
        onRetryRequested: beneficiaries.load()
    }
    Column {
        visible: !beneficiaries.loading && !beneficiaries.hasError
        width: parent.width
        spacing: 12

        Rectangle {
            objectName: "beneficiariesStatus"
            readonly property color tone: beneficiaries.complete ? "#FF10B981" : "#FFF59E0B"
            width: parent.width
            height: Math.max(44, statusText.implicitHeight + 24)
            radius: 12
            color: Qt.rgba(tone.r, tone.g, tone.b, ZvTheme.isDark ? 0.14 : 0.1)
            border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.35)
            ZvIcon {
                id: statusIcon
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                icon: beneficiaries.complete ? ZvIcons.solid(0xF058) : ZvIcons.solid(0xF071)
                size: 16
                color: parent.tone
            }
            ZvLabel {
                id: statusText
                anchors.left: statusIcon.right
                anchors.leftMargin: 10
                anchors.right: spinner.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: beneficiaries.statusText
                wrapMode: Text.WordWrap
                textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
            }
            ZvSpinner {
                id: spinner
                objectName: "beneficiariesSyncing"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: beneficiaries.syncing ? 16 : 0
                visible: beneficiaries.syncing
                size: 16
            }
        }

        // Rows kept by their person: an edited share redraws its card without making it again, so
        // the field being typed in keeps its text and its focus.
        Repeater {
            model: beneficiaries.rows
            delegate: BeneficiaryRowCard {
                required property int index
                required property var modelData
                width: parent.width
                row: modelData
                onPercentEdited: (text) => beneficiaries.editPercent(index, text)
                onFounderToggled: beneficiaries.toggleFounder(index)
                onRemoved: beneficiaries.removeRow(index)
            }
        }

        ZvEmptyState {
            visible: beneficiaries.rowCount === 0
            width: parent.width
            compact: true
            icon: ZvIcons.solid(0xF505)
            title: qsTr("Aucun bénéficiaire")
            message: qsTr("Ajoutez les personnes détenant plus de 25 % du capital.")
        }

        ZvLabel {
            width: parent.width
            text: qsTr("Les bénéficiaires effectifs sont les personnes physiques détenant directement ou indirectement plus de 25 % de l'entreprise (registre UBO).")
            wrapMode: Text.WordWrap
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
}
