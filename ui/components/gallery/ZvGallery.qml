import QtQuick
import Orvantis.Ui

// The component gallery: every family of the kit with sample values, in eighteen sections under
// a header with the dark-mode switch, and the page's floating notice in the corner (never in the
// mobile class). The sample controls keep their values in a ZvGalleryState that lives as long as
// the page; nothing here talks to the backend, and every picture is a bundled asset.
Item {
    id: root
    objectName: "zvGallery"

    readonly property ZvGalleryState gallery: galleryState
    readonly property bool mobile: ZvBreakpoint.isMobile(width)
    readonly property alias contentHeight: list.contentHeight
    readonly property alias flickable: list
    readonly property real sideInset: mobile ? 16 : 32

    ZvGalleryState {
        id: galleryState
    }

    Rectangle {
        anchors.fill: parent
        color: ZvTheme.pageBg
    }

    Flickable {
        id: list
        objectName: "galleryList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 24 + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: root.sideInset
            y: 24
            width: list.width - 2 * root.sideInset

            Item {
                width: parent.width
                height: Math.max(brand.height, darkSwitch.height)
                ZvBrandWordmark {
                    id: brand
                    anchors.verticalCenter: parent.verticalCenter
                    size: 36
                    dark: !ZvTheme.isDark
                    textSize: 20
                    gap: 12
                }
                ZvLabel {
                    anchors.left: brand.right
                    anchors.leftMargin: 16
                    anchors.right: darkSwitch.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Design system gallery"
                    textStyle: ZvText.lg(ZvTheme.textPrimary)
                    elide: Text.ElideRight
                }
                ZvSwitch {
                    id: darkSwitch
                    objectName: "galleryDarkSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    label: "Mode sombre"
                    value: galleryState.darkMode
                    onChanged: galleryState.toggleDarkMode()
                }
            }
            Item { width: 1; height: 24 }

            GallerySection { title: "Buttons"; GalleryButtons { gallery: galleryState } }
            GallerySection { title: "Icon buttons & badges"; GalleryIconsAndBadges { gallery: galleryState } }
            GallerySection { title: "Text fields & selects"; GalleryFields { gallery: galleryState } }
            GallerySection { title: "Toggles & select cards"; GalleryToggles { gallery: galleryState } }
            GallerySection { title: "Page header, toolbar, search"; GalleryHeaderAndSearch { gallery: galleryState } }
            GallerySection { title: "Banners & floating notice"; GalleryBanners { gallery: galleryState } }
            GallerySection { title: "KPI cards & stat block"; GalleryKpis { gallery: galleryState } }
            GallerySection { title: "Bank cards (Liaison bancaire)"; GalleryBankCards { gallery: galleryState } }
            GallerySection {
                title: "Dashboard lists (transactions, meilleures ventes, meilleurs clients, zones)"
                GalleryDashboardLists { gallery: galleryState }
            }
            GallerySection { title: "Cards"; GalleryCards { gallery: galleryState } }
            GallerySection { title: "Tabs"; GalleryTabs { gallery: galleryState } }
            GallerySection { title: "Data table & pagination"; GalleryTable { gallery: galleryState } }
            GallerySection { title: "Dropdown menus"; GalleryMenus { gallery: galleryState } }
            GallerySection { title: "Modals & toasts"; GalleryModals { gallery: galleryState } }
            GallerySection { title: "States, avatars, flags"; GalleryStates { gallery: galleryState } }
            GallerySection { title: "Date range"; GalleryDates { gallery: galleryState } }
            GallerySection { title: "Settings nav, section title, form grid"; GallerySettings { gallery: galleryState } }
            GallerySection { title: "Auth (glass)"; GalleryAuth { gallery: galleryState } }

            Item { width: 1; height: 80 }
        }
    }

    ZvFloatingNotice {
        objectName: "galleryNotice"
        visible: galleryState.showNotice && !root.mobile
        positioned: true
        width: 360
        kicker: qsTr("Compte bancaire")
        title: "Compte bancaire manquant"
        message: "Ajoutez un compte bancaire par défaut pour lier vos paiements et activer Peppol."
        icon: ZvIcons.solid(0xf19c)
        primaryLabel: "Configurer"
        onPrimaryAction: ZvToasts.show("Configurer", ZvToasts.Info)
        secondaryLabel: "Plus tard"
        secondaryIcon: "visibility_off_outlined"
        onSecondaryAction: galleryState.dismissNotice()
        closable: true
        onCloseAction: galleryState.dismissNotice()
        gradient: ZvGradients.linear(["#FFE2731C", "#FFB8641E"], [], Qt.point(-1, -1), Qt.point(1, 1))
    }
}
