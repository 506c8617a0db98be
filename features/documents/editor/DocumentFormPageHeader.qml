import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The editor's header: the type's icon, the title and subtitle of the mode, the lock, review or
// draft badge, "Retour" outside review mode and the save button (disabled while locked).
ZvPageHeader {
    id: root

    property var page: null

    readonly property var form: page ? page.controller : null
    readonly property DocumentFormPageState pageState: page ? page.pageState : null
    readonly property string badgeKind: pageState ? pageState.badge : ""

    objectName: "documentFormHeader"
    title: pageState ? pageState.title : ""
    subtitle: pageState ? pageState.subtitle : ""
    icon: form && form.type.icon.length > 0 ? ZvIcons.solid(form.type.icon.codePointAt(0)) : null

    badge: badgeKind === "" ? null : badgeComponent
    Component {
        id: badgeComponent
        ZvBadge {
            objectName: "documentFormBadge"
            text: root.badgeKind === "locked" ? qsTr("Verrouillé") : root.badgeKind === "review" ? qsTr("À revoir") : qsTr("Brouillon")
            variant: root.badgeKind === "draft" ? ZvBadgeVariant.Neutral : ZvBadgeVariant.Warning
            icon: root.badgeKind === "locked" ? "fa-solid fa-lock" : null
            dot: root.badgeKind === "draft"
        }
    }

    actions: root.page && root.page.reviewMode ? [saveAction] : [backAction, saveAction]

    Component {
        id: backAction
        ZvButton {
            objectName: "documentFormBack"
            label: qsTr("Retour")
            variant: ZvButtonVariant.Secondary
            size: ZvButtonSize.Sm
            icon: "fa-solid fa-arrow-left"
            onClicked: root.pageState.leave()
        }
    }
    Component {
        id: saveAction
        ZvDemoTarget {
            targetId: "documents.form.save"
            implicitWidth: saveButton.implicitWidth
            implicitHeight: saveButton.implicitHeight
            ZvButton {
                id: saveButton
                objectName: "documentFormSave"
                readonly property bool locked: root.form ? root.form.locked : false
                label: locked ? qsTr("Modification verrouillée") : qsTr("Enregistrer")
                icon: locked ? "fa-solid fa-lock" : ZvIcons.solid(0xF0C7)
                tooltip: locked ? "" : qsTr("⌘S / Ctrl+S")
                loading: !locked && root.form && root.form.saving
                enabled: !locked && !(root.form && root.form.saving)
                onClicked: root.page.save()
            }
        }
    }
}
