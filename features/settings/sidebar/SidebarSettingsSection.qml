import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The sidebar editor: every edit shows at once in the application's sidebar as a preview, counted as
// pending, and is lost when the section is left (the mobile API cannot store it). The banner points to
// the web page that saves; then the toolbar, the cards of the editor's sections and the save bar.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    readonly property SidebarSectionState sectionState: sidebarState
    readonly property SidebarEditorController editor: sidebarState.controller
    readonly property bool loading: editor ? editor.loading : true
    // Read once per change of the editor. The cards and rows are kept while their counts stay, so a label
    // being typed survives the other edits and a discard.
    readonly property var sections: editor && !loading && !editor.hasError ? editor.sections : []

    objectName: "sidebarSection"
    icon: ZvIcons.solid(0xF0C9)
    title: qsTr("Personnalisation du Sidebar")
    subtitle: qsTr("Réorganise, masque, ou personnalise chaque item de ton menu latéral.")

    SidebarSectionState {
        id: sidebarState
        objectName: "sidebarSectionState"
        context: AppServices.pageContext
        tree: ShellController.tree
    }

    ZvBanner {
        objectName: "sidebarPreviewBanner"
        width: parent.width
        variant: ZvBannerVariant.Info
        icon: ZvIcons.solid(0xF05A)
        title: qsTr("Aperçu uniquement")
        message: qsTr("L'API mobile ne permet pas encore d'enregistrer la personnalisation du sidebar : vos changements s'affichent en direct dans le menu mais sont perdus en quittant cette page.")
        action: Component {
            ZvButton {
                objectName: "sidebarOpenWeb"
                label: qsTr("Ouvrir sur le web")
                variant: ZvButtonVariant.Outline
                size: ZvButtonSize.Sm
                icon: ZvIcons.material("open_in_new")
                onClicked: root.pageState.openWebSection("sidebar")
            }
        }
    }
    Item { width: 1; height: 12; visible: simplifiedBanner.visible }
    ZvBanner {
        id: simplifiedBanner
        objectName: "sidebarSimplifiedBanner"
        visible: ShellController.shop ? ShellController.shop.simplifiedMode : false
        width: parent.width
        variant: ZvBannerVariant.Warning
        title: qsTr("Mode simplifié actif")
        message: qsTr("Le menu affiche la liste simplifiée : ces réglages s'appliquent au menu complet.")
    }
    Item { width: 1; height: 16 }
    Item {
        id: toolbar
        readonly property bool wraps: hintTarget.width + buttons.width + 12 > width
        width: parent.width
        height: wraps ? hintTarget.height + 8 + buttons.height : Math.max(hintTarget.height, buttons.height)
        ZvDemoTarget {
            id: hintTarget
            targetId: "settings.sidebar.hint"
            width: Math.min(hint.implicitWidth, toolbar.width)
            height: Math.max(hint.implicitHeight, 32)
            Row {
                id: hint
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF05A); size: 12; color: ZvTheme.textMuted }
                ZvLabel {
                    objectName: "sidebarHint"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, toolbar.width - 18)
                    wrapMode: Text.WordWrap
                    text: qsTr("Glisser pour réorganiser. Clic sur les icônes pour les modifier.")
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
            }
        }
        Row {
            id: buttons
            x: toolbar.wraps ? 0 : toolbar.width - width
            y: toolbar.wraps ? hintTarget.height + 8 : (toolbar.height - height) / 2
            spacing: 8
            SidebarEditorSoftButton {
                objectName: "sidebarNewSection"
                label: qsTr("Nouvelle section")
                icon: ZvIcons.solid(0x2B)
                tone: "indigo"
                enabledAction: !root.loading
                onPressed: sidebarState.newSection()
            }
            SidebarEditorSoftButton {
                objectName: "sidebarReset"
                label: qsTr("Réinitialiser")
                icon: ZvIcons.solid(0xF0E2)
                tone: "red"
                enabledAction: !root.loading
                onPressed: sidebarState.reset()
            }
        }
    }
    Item { width: 1; height: 16 }
    ZvLoadingState {
        objectName: "sidebarLoading"
        visible: root.loading
        width: parent.width
        height: 160
        text: qsTr("Chargement…")
    }
    OpsErrorState {
        objectName: "sidebarError"
        visible: !root.loading && root.editor !== null && root.editor.hasError
        width: parent.width
        message: root.editor ? root.editor.error : ""
        onRetryRequested: root.editor.startLoad()
    }
    Column {
        objectName: "sidebarCards"
        visible: !root.loading && root.editor !== null && !root.editor.hasError
        width: parent.width
        spacing: 12
        Repeater {
            model: root.sections.length
            delegate: SidebarEditorCard {
                required property int index
                width: parent ? parent.width : 0
                section: root.sections[index]
                sections: root.sections
                controller: root.editor
                deleteAction: (s) => sidebarState.deleteSection(s.key)
                editIcon: (item) => sidebarState.editIcon(item.slug)
                editColor: (item) => sidebarState.editColor(item.slug)
            }
        }
    }
    Item { width: 1; height: 16; visible: !root.loading }
    SidebarEditorSaveBar {
        visible: !root.loading
        width: parent.width
        controller: root.editor
    }
}
