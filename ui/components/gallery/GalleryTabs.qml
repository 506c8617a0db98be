import QtQuick
import Orvantis.Ui

// Section 11: the segmented, dark and pill tab strips and the underline tabs, each showing the
// index the gallery's state holds.
ZvCard {
    id: card

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    padding: 16
    radius: 20

    Column {
        spacing: 14
        // Five tabs are wider than a phone: the strip scrolls sideways inside the card.
        Flickable {
            width: parent.width
            height: tabsA.height
            contentWidth: tabsA.width
            contentHeight: tabsA.height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            clip: true
            ZvTabs {
                id: tabsA
                objectName: "galleryTabsA"
                size: ZvTabsSize.Md
                tabs: [
                    { label: "Toutes les sources", icon: ZvIcons.regular(0xf07b) },
                    { label: "Interne", icon: ZvIcons.solid(0xf304) },
                    { label: "Sync bancaire", icon: ZvIcons.solid(0xf19c) },
                    { label: "Stripe", icon: ZvIcons.regular(0xf09d) },
                    { label: "Mollie", icon: ZvIcons.regular(0xf09d) }
                ]
                selectedIndex: card.gallery.tabA
                onChanged: (index) => card.gallery.tabA = index
            }
        }
        ZvTabs {
            objectName: "galleryTabsB"
            dark: true
            size: ZvTabsSize.Md
            tabs: [{ label: "Tous" }, { label: "Non lu" }, { label: "Support", icon: ZvIcons.solid(0xf590) }]
            selectedIndex: card.gallery.tabB
            onChanged: (index) => card.gallery.tabB = index
        }
        ZvTabs {
            objectName: "galleryTabsC"
            pill: true
            size: ZvTabsSize.Md
            tabs: [{ label: "Toutes", count: 8 }, { label: "Non lues", count: 2 }, { label: "Lues", count: 6 }]
            selectedIndex: card.gallery.tabC
            onChanged: (index) => card.gallery.tabC = index
        }
        ZvUnderlineTabs {
            objectName: "galleryUnderlineTabs"
            width: parent.width
            tabs: [{ label: "Général" }, { label: "Facturation", count: 3 }, { label: "Sécurité", icon: "lock_outline" }]
            selectedIndex: card.gallery.underlineTab
            onChanged: (index) => card.gallery.underlineTab = index
        }
    }
}
