import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The banner of a shop without a Peppol identity (a section state that has loaded nothing), then the two Peppol
// request forms as their modals show them: the registration with the company data of the stand-in's first shop, and
// the deletion with its confirmation.
Rectangle {
    id: root

    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    ShopSettingsController {
        id: shop
        context: AppServices.pageContext
        Component.onCompleted: load()
    }
    PeppolSectionState {
        id: section
        context: AppServices.pageContext
        controller: shop
    }

    Column {
        id: column
        x: 24
        y: 24
        width: Math.min(parent.width - 48, 760)
        spacing: 24
        PeppolInactiveHero { width: parent.width; section: section }
        Rectangle {
            width: parent.width
            height: generate.implicitHeight + 48
            radius: 16
            color: ZvTheme.surface
            PeppolGenerateForm { id: generate; x: 24; y: 24; width: parent.width - 48; section: section }
        }
        Rectangle {
            width: Math.min(parent.width, 520)
            height: deletion.implicitHeight + 48
            radius: 16
            color: ZvTheme.surface
            PeppolDeleteForm { id: deletion; x: 24; y: 24; width: parent.width - 48 }
        }
    }
}
