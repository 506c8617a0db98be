import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The card's colour picker as its popover shows it, and two card previews from fixed values with a photo: the
// aurora hero, the rounded frame and the list of links, then the plain hero, the round frame and the icons.
Rectangle {
    implicitHeight: flow.implicitHeight + 48
    color: ZvTheme.pageBg

    readonly property url photo: Qt.resolvedUrl("../../../assets/brand/avatar_kelo.jpg")

    Flow {
            id: flow
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 24
        VCardHsvPicker {
            initial: "#0E7490"
        }
        VCardPreview {
            width: 320
            height: 700
            dark: ZvTheme.isDark
            settings: ({ "hero": "aurora", "primary": "#3A0F65", "secondary": "#6366F1", "socials_style": "list", "avatar": "rounded",
                         "bio": "Identité visuelle et mise en page pour les indépendants.", "headline": "Graphiste" })
            contact: ({ "firstName": "Camille", "lastName": "Dubois", "email": "camille@studio.be", "mobile": "+32 470 12 34 56",
                        "website": "studio-dubois.be", "city": "Namur", "company": "Studio Dubois", "photoUrl": photo,
                        "socials": [{ "name": "LinkedIn", "icon": "fa-brands fa-linkedin-in", "color": "#0A66C2", "url": "https://www.linkedin.com/company/studio/" },
                                    { "name": "Instagram", "icon": "fa-brands fa-instagram", "color": "#E4405F", "url": "https://instagram.com/studio" }] })
        }
        VCardPreview {
            width: 320
            height: 420
            dark: ZvTheme.isDark
            settings: ({ "hero": "solid", "primary": "#0E7490", "secondary": "#22D3EE", "socials_style": "icons", "avatar": "circle" })
            contact: ({ "firstName": "Camille", "lastName": "Dubois", "photoUrl": photo,
                        "socials": [{ "name": "LinkedIn", "icon": "fa-brands fa-linkedin-in", "color": "#0A66C2", "url": "https://www.linkedin.com/company/studio/" }] })
        }
    }
}
