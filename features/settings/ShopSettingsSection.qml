import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The active section of the settings page, chosen by the page state's active id. A section gets the
// page's controller (`controller`), the page state (`pageState`, to open another section or the web
// page) and its id; an id without a section of its own shows the web-only placeholder. A new
// section registers its component in `sections`. In the wide layout a change of section fades the
// new one in over 200 ms while it rises from 2 % of its height.
Loader {
    id: root

    property ShopSettingsPageState pageState
    property bool animated: false
    readonly property string sectionId: pageState ? pageState.active : ""

    // Section id → component; any other id gets the placeholder.
    readonly property var sections: ({
        "general": generalSection,
        "contact": contactSection,
        "enterprise": enterpriseSection,
        "branding": brandingSection,
        "documents": documentsSection,
        "accounting": accountingSection,
        "pos": posSection,
        "hours": hoursSection,
        "warehouses": warehousesSection,
        "banking": bankingSection,
        "beneficiaries": beneficiariesSection,
        "vehicles": vehiclesSection,
        "place": placeSection,
        "wallet": walletSection,
        "routesheets": routeSheetsSection,
        "sidebar": sidebarSection,
        "legal": legalSection,
        "signature": signatureSection,
        "smtp": smtpSection,
        "peppol": peppolSection,
        "vcard": vcardSection,
        "social": socialSection
    })

    objectName: "shopSettingsSection"
    // A section is built once the shop is read: its first showing starts what it loads.
    active: pageState !== null && !pageState.controller.loading && !pageState.controller.hasError
    sourceComponent: sections[sectionId] !== undefined ? sections[sectionId] : placeholderSection

    onLoaded: {
        item.width = Qt.binding(() => root.width);
        if (root.animated) {
            fade.stop();
            fade.start();
        } else {
            item.opacity = 1;
        }
    }

    ParallelAnimation {
        id: fade
        NumberAnimation { target: root.item; property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.InOutQuad }
        NumberAnimation { target: root.item; property: "y"; from: root.item ? root.item.implicitHeight * 0.02 : 0; to: 0; duration: 200; easing.type: Easing.InOutQuad }
    }

    Component { id: generalSection; GeneralSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: contactSection; ContactSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: enterpriseSection; EnterpriseSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: brandingSection; BrandingSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: documentsSection; DocumentsSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: accountingSection; AccountingSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: posSection; PointOfSaleSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: hoursSection; StoreHoursSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: warehousesSection; WarehousesSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: bankingSection; BankingSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: beneficiariesSection; BeneficiariesSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: vehiclesSection; VehiclesSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: placeSection; PlaceSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: walletSection; WalletSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: routeSheetsSection; RouteSheetsSettingsSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: sidebarSection; SidebarSettingsSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: smtpSection; SmtpSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: peppolSection; PeppolSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: vcardSection; VCardSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: socialSection; SocialSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: placeholderSection; PlaceholderSection { controller: root.pageState.controller; pageState: root.pageState; sectionId: root.sectionId } }
    Component { id: legalSection; LegalDocumentsSection { controller: root.pageState.controller; pageState: root.pageState } }
    Component { id: signatureSection; SignatureSection { controller: root.pageState.controller; pageState: root.pageState } }
}
