import QtQuick
import Orvantis.Ui

// The theme's surfaces and text styles.
Rectangle {
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    Column {
        id: column
        x: 24
        y: 24
        spacing: 12
        Rectangle {
            width: 320
            height: 120
            radius: ZvRadius.rXl
            color: ZvTheme.surface
            border.color: ZvTheme.border
            Column {
                x: 20
                y: 16
                spacing: 4
                ZvLabel { text: "Titre de carte"; textStyle: ZvText.cardTitle(ZvTheme.textPrimary) }
                ZvLabel { text: "Sous-titre de la carte"; textStyle: ZvText.subtitle(ZvTheme.textMuted) }
                ZvLabel { text: "1 234,56 €"; textStyle: ZvText.xxl(ZvTheme.brandText) }
            }
        }
        ZvLabel { text: "TEXTE EN CAPITALES"; textStyle: ZvText.upper(ZvTheme.textFaint, 11) }
        ZvLabel { text: "BE68 5390 0754 7034"; textStyle: ZvText.mono(ZvTheme.textSecondary) }
        ZvLabel { text: "Connexion"; textStyle: ZvText.poppins(22, ZvTheme.textPrimary, 0, 0, 600) }
    }
}
