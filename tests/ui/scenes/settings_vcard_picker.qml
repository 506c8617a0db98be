import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The card's colour picker as its popover shows it, and the card preview with the aurora hero and the list of
// links, from fixed values.
Rectangle {
    implicitHeight: 760
    color: ZvTheme.pageBg

    VCardHsvPicker {
        x: 24
        y: 24
        initial: "#0E7490"
    }
    VCardPreview {
        x: 300
        y: 24
        width: 320
        height: 700
        dark: ZvTheme.isDark
        settings: ({ "hero": "aurora", "primary": "#3A0F65", "secondary": "#6366F1", "socials_style": "list", "avatar": "rounded",
                     "bio": "Identité visuelle et mise en page pour les indépendants.", "headline": "Graphiste" })
        contact: ({ "firstName": "Camille", "lastName": "Dubois", "email": "camille@studio.be", "mobile": "+32 470 12 34 56",
                    "website": "studio-dubois.be", "city": "Namur", "company": "Studio Dubois",
                    "socials": [{ "name": "LinkedIn", "icon": "fa-brands fa-linkedin-in", "color": "#0A66C2", "url": "https://www.linkedin.com/company/studio/" },
                                { "name": "Instagram", "icon": "fa-brands fa-instagram", "color": "#E4405F", "url": "https://instagram.com/studio" }] })
    }
}
