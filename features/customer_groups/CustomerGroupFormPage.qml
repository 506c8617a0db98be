import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.CustomerGroups

// The customer group form ("/customer-groups/create", "/customer-groups/<token>/edit"): the
// loader, the not-found card, or the header card and the properties card (with the members card
// beside it, or under it below the desktop width, when editing). The state holds the values,
// the group, its members and the save; this view binds to it.
Rectangle {
    id: root

    property string token
    readonly property alias pageState: groupState
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property bool desktop: windowWidth >= 1024
    readonly property real inset: windowWidth >= 1024 ? 24 : windowWidth >= 768 ? 16 : 8

    objectName: "customerGroupFormPage"
    color: ZvTheme.pageBg
    focus: true

    CustomerGroupFormState {
        id: groupState
        objectName: "customerGroupFormState"
        context: AppServices.pageContext
        shopKey: ShellController.shop ? ShellController.shop.currentShopId : null
        token: root.token
    }

    Component.onCompleted: root.forceActiveFocus()

    ZvSaveShortcut {
        onActivated: groupState.save()
    }

    ZvPageLoader {
        objectName: "customerGroupFormLoader"
        anchors.fill: parent
        visible: groupState.isEdit && groupState.loadingGroup
        message: "Chargement…"
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        visible: !(groupState.isEdit && groupState.loadingGroup)
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * root.inset + 72
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Controls.ScrollBar.vertical: ZvScrollBar { }

        Column {
            id: body
            x: root.inset
            y: root.inset
            width: scroller.width - 2 * root.inset
            spacing: 16

            readonly property bool failed: groupState.isEdit && groupState.hasError && !groupState.hasGroup
            readonly property bool missing: groupState.isEdit && (groupState.notFound || (groupState.unavailable && !groupState.hasGroup)) || failed

            CustomerGroupsUnavailableBanner {
                visible: groupState.unavailable
                width: parent.width
                onOpenWebRequested: groupState.openWeb()
            }

            ZvCard {
                objectName: "customerGroupError"
                visible: body.failed
                width: parent.width
                OpsErrorState {
                    width: parent.width
                    message: groupState.error
                    onRetryRequested: groupState.retry()
                }
            }

            ZvCard {
                objectName: "customerGroupNotFound"
                visible: body.missing && !body.failed
                width: parent.width
                ZvEmptyState {
                    width: parent.width
                    icon: ZvIcons.solid(0xF500)
                    title: "Groupe introuvable"
                    message: groupState.unavailable ? "Le groupe ne peut pas être chargé dans l'application pour le moment." : "Ce groupe n'existe pas ou a été supprimé."
                    action: Component {
                        ZvButton {
                            label: qsTr("Retour à la liste")
                            variant: ZvButtonVariant.Secondary
                            onClicked: groupState.backToList()
                        }
                    }
                }
            }

            ZvDemoTarget {
                targetId: "customerGroups.form.header"
                visible: !body.missing
                width: parent.width
                CustomerGroupFormHeader {
                    width: parent ? parent.width : 0
                    formState: groupState
                    mobile: root.mobile
                }
            }

            Flow {
                id: cards
                visible: !body.missing
                width: parent.width
                spacing: 16
                readonly property bool sideBySide: groupState.isEdit && root.desktop
                readonly property real propertiesWidth: !groupState.isEdit ? Math.min(672, width) : sideBySide ? (width - spacing) * 2 / 5 : width

                ZvDemoTarget {
                    targetId: "customerGroups.form.properties"
                    width: cards.propertiesWidth
                    CustomerGroupPropertiesCard {
                        width: cards.propertiesWidth
                        formState: groupState
                    }
                }
                Loader {
                    active: groupState.isEdit
                    width: cards.sideBySide ? cards.width - cards.propertiesWidth - cards.spacing : cards.width
                    sourceComponent: CustomerGroupMembersCard {
                        formState: groupState
                    }
                }
            }
        }
    }
}
